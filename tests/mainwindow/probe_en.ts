<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>MainWindow</name>
    <message>
        <source>Probe</source>
        <translation>probe in English</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>English only, translated</translation>
    </message>
</context>
</TS>
