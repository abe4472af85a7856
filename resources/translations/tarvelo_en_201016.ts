<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddEventButton</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Добавить новое событие&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientSettings</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main address</source>
        <translation>Main address</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>0.0.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter host</source>
        <translation>Enter host</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reserve address</source>
        <translation>Reserve address</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interface:</translation>
    </message>
    <message>
        <source>Encapsulation</source>
        <translation>Encapsulation</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Without protocol</source>
        <translation>Without protocol</translation>
    </message>
    <message>
        <source>Qel protocol</source>
        <translation>Qel Collector</translation>
    </message>
    <message>
        <source>ID protocol</source>
        <translation>My protocol</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485+RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Client #n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the &lt;b&gt;Interfaces&lt;/b&gt; tab and turn off the &lt;b&gt;&quot;Parallel mode&quot;&lt;/b&gt; setting</source>
        <translation>Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the &quot;Interfaces&quot; tab and turn off the &quot;Parallel mode&quot; setting</translation>
    </message>
    <message>
        <source>To work with RS232 or RS485 at the same time, go to the &lt;b&gt;Interfaces&lt;/b&gt; tab and turn on the &lt;b&gt;&quot;Parallel mode&quot;&lt;/b&gt; setting</source>
        <translation>To work with RS232 or RS485 at the same time, go to the &quot;Interfaces&quot; tab and turn on the &quot;Parallel mode&quot; setting</translation>
    </message>
    <message>
        <source>The main host is incomplete:
it ends in &quot;.&quot; or &quot;-&quot;</source>
        <translation>The main host is incomplete:
it ends in &quot;.&quot; or &quot;-&quot;</translation>
    </message>
    <message>
        <source>The reserve host is incomplete:
it ends in &quot;.&quot; or &quot;-&quot;</source>
        <translation>The reserve host is incomplete:
it ends in &quot;.&quot; or &quot;-&quot;</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>The settings could not be saved</translation>
    </message>
    <message>
        <source>Client 1</source>
        <translation>Client 1</translation>
    </message>
    <message>
        <source>Client 2</source>
        <translation>Client 2</translation>
    </message>
    <message>
        <source>Client 3</source>
        <translation>Client 3</translation>
    </message>
    <message>
        <source>Client 4</source>
        <translation>Client 4</translation>
    </message>
    <message>
        <source>Client 5</source>
        <translation>Client 5</translation>
    </message>
</context>
<context>
    <name>DialogWindow</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Default settings</translation>
    </message>
    <message>
        <source>Файл с настройками успешно
загружен в программу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найдена новая версия прошивки
модема. Выполнить обновление?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>The operator profile is not configured.
Go to operator selection?</source>
        <translation>The operator profile is not configured.
Go to operator selection?</translation>
    </message>
    <message>
        <source>Enable interface converter mode?</source>
        <translation>Enable interface converter mode?</translation>
    </message>
    <message>
        <source>Interface converter</source>
        <translation>Interface converter</translation>
    </message>
    <message>
        <source>If you enable this feature, 
Tarvelo will not work with 
the modem. To resume the program, 
a full restart of the modem 
is required</source>
        <translation>If you enable this feature, 
Tarvelo will not work with 
the modem. To resume the program, 
a full restart of the modem 
is required.</translation>
    </message>
    <message>
        <source>Restart is performed by turning off
the power of the modem, including 
through the USB cable</source>
        <translation>Restart is performed by turning off
the power of the modem, including 
through the USB cable.</translation>
    </message>
    <message>
        <source>ACTIVATE</source>
        <translation>ACTIVATE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:18px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;The version number of modem&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;software is higher the &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Tarvelo version.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;To continue working with &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;the modem, please update the &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Tarvelo program. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;New versions of the programs&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;can be found in the &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;&lt;a href=&quot;https://www.tarvelo.example/download-center/&quot;&gt;download center&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>      UPDATE</translation>
    </message>
    <message>
        <source>To return the modem to normal mode, 
perform a full power reset. 
The transition to the configuration
mode will be carried out after the 
modem is reconnected</source>
        <translation>To return the modem to normal mode, 
perform a full power reset. 
The transition to the configuration
mode will be carried out after the 
modem is reconnected.</translation>
    </message>
    <message>
        <source>FIND DEVICE</source>
        <translation>FIND DEVICE</translation>
    </message>
    <message>
        <source>To work with devices 
connected to the modem, use:</source>
        <translation>To work with devices 
connected to the modem, use:</translation>
    </message>
    <message>
        <source>Interface converter mode enabled</source>
        <translation>Interface converter mode enabled</translation>
    </message>
    <message>
        <source>COM13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Failed to connect</translation>
    </message>
    <message>
        <source>Настройки записаны с ошибками
(количество ошибок: 250).
Информация об ошибках находится
в разделе LOG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>EditSimProfile</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADD</translation>
    </message>
    <message>
        <source>Add new operator</source>
        <translation>Add new operator</translation>
    </message>
    <message>
        <source>Enter DNS1</source>
        <translation>Enter DNS1</translation>
    </message>
    <message>
        <source>Enter DNS2</source>
        <translation>Enter DNS2</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Enter APN</source>
        <translation>Enter APN</translation>
    </message>
    <message>
        <source>Enter user</source>
        <translation>Enter user</translation>
    </message>
    <message>
        <source>DNS 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Enter operator</source>
        <translation>Enter operator</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>DNS 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Edit current operator</source>
        <translation>Edit current profile</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Fill in the fields:
Operator and APN.</source>
        <translation>Fill in the fields:
Operator and APN</translation>
    </message>
    <message>
        <source>Data entry error</source>
        <translation>Data entry error</translation>
    </message>
    <message>
        <source>Do you want to add
new operator?</source>
        <translation>Do you want to add
new operator?</translation>
    </message>
    <message>
        <source>WARNING:
Error enter data</source>
        <translation>WARNING:
Error enter data</translation>
    </message>
    <message>
        <source>Add operator</source>
        <translation>Add operator</translation>
    </message>
    <message>
        <source>The operator has been
added</source>
        <translation>The operator has been
added</translation>
    </message>
    <message>
        <source>Delete operator</source>
        <translation>Delete operator</translation>
    </message>
    <message>
        <source>Do you want to delete
this operator?</source>
        <translation>Do you want to delete
this operator?</translation>
    </message>
    <message>
        <source>The operator has been
deleted</source>
        <translation>The operator has been
deleted</translation>
    </message>
    <message>
        <source>Edit operator</source>
        <translation>Edit operator</translation>
    </message>
    <message>
        <source>The operator has been
changed</source>
        <translation>The operator has been
changed</translation>
    </message>
</context>
<context>
    <name>EventSchedule</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Day of the month</translation>
    </message>
    <message>
        <source>Even/odd days of the month</source>
        <translation>Even/odd days of the month</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>Even days</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>Odd days</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>We</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Day of the week</source>
        <translation>Day of the week</translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>Odd/even day of the month</source>
        <translation>Even/odd days of the month</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>HH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Day 1/</source>
        <translation>Day 1/</translation>
    </message>
    <message>
        <source>Day 2/</source>
        <translation>Day 2/</translation>
    </message>
    <message>
        <source>Day 3/</source>
        <translation>Day 3/</translation>
    </message>
    <message>
        <source>Day 4/</source>
        <translation>Day 4/</translation>
    </message>
    <message>
        <source>Day 5/</source>
        <translation>Day 5/</translation>
    </message>
    <message>
        <source>Day 6/</source>
        <translation>Day 6/</translation>
    </message>
    <message>
        <source>Day 7/</source>
        <translation>Day 7/</translation>
    </message>
    <message>
        <source>Day 8/</source>
        <translation>Day 8/</translation>
    </message>
    <message>
        <source>Day 9/</source>
        <translation>Day 9/</translation>
    </message>
    <message>
        <source>Day 10/</source>
        <translation>Day 10/</translation>
    </message>
    <message>
        <source>Day 11/</source>
        <translation>Day 11/</translation>
    </message>
    <message>
        <source>Day 12/</source>
        <translation>Day 12/</translation>
    </message>
    <message>
        <source>Day 13/</source>
        <translation>Day 13/</translation>
    </message>
    <message>
        <source>Day 14/</source>
        <translation>Day 14/</translation>
    </message>
    <message>
        <source>Day 15/</source>
        <translation>Day 15/</translation>
    </message>
    <message>
        <source>Day 16/</source>
        <translation>Day 16/</translation>
    </message>
    <message>
        <source>Day 17/</source>
        <translation>Day 17/</translation>
    </message>
    <message>
        <source>Day 18/</source>
        <translation>Day 18/</translation>
    </message>
    <message>
        <source>Day 19/</source>
        <translation>Day 19/</translation>
    </message>
    <message>
        <source>Day 20/</source>
        <translation>Day 20/</translation>
    </message>
    <message>
        <source>Day 21/</source>
        <translation>Day 21/</translation>
    </message>
    <message>
        <source>Day 22/</source>
        <translation>Day 22/</translation>
    </message>
    <message>
        <source>Day 23/</source>
        <translation>Day 23/</translation>
    </message>
    <message>
        <source>Day 24/</source>
        <translation>Day 24/</translation>
    </message>
    <message>
        <source>Day 25/</source>
        <translation>Day 25/</translation>
    </message>
    <message>
        <source>Day 26/</source>
        <translation>Day 26/</translation>
    </message>
    <message>
        <source>Day 27/</source>
        <translation>Day 27/</translation>
    </message>
    <message>
        <source>Day 28/</source>
        <translation>Day 28/</translation>
    </message>
    <message>
        <source>Day 29/</source>
        <translation>Day 29/</translation>
    </message>
    <message>
        <source>Day 30/</source>
        <translation>Day 30/</translation>
    </message>
    <message>
        <source>Day 31/</source>
        <translation>Day 31/</translation>
    </message>
    <message>
        <source>Mon/</source>
        <translation>Mon/</translation>
    </message>
    <message>
        <source>Tue/</source>
        <translation>Tue/</translation>
    </message>
    <message>
        <source>Wed/</source>
        <translation>Wed/</translation>
    </message>
    <message>
        <source>Thu/</source>
        <translation>Thu/</translation>
    </message>
    <message>
        <source>Fri/</source>
        <translation>Fri/</translation>
    </message>
    <message>
        <source>Sat/</source>
        <translation>Sat/</translation>
    </message>
    <message>
        <source>Sun/</source>
        <translation>Sun/</translation>
    </message>
    <message>
        <source>Even days/</source>
        <translation>Even days/</translation>
    </message>
    <message>
        <source>Odd days/</source>
        <translation>Odd days/</translation>
    </message>
    <message>
        <source>Every day/</source>
        <translation>Every day/</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>%1
is a folder, not a file</source>
        <translation>%1
is a folder, not a file</translation>
    </message>
    <message>
        <source>%1
is a named pipe, not a file</source>
        <translation>%1
is a named pipe, not a file</translation>
    </message>
    <message>
        <source>%1
is a device, not a file</source>
        <translation>%1
is a device, not a file</translation>
    </message>
    <message>
        <source>%1
is a socket, not a file</source>
        <translation>%1
is a socket, not a file</translation>
    </message>
    <message>
        <source>%1
is not a regular file</source>
        <translation>%1
is not a regular file</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Открыть файл c настройками&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Open settings file&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Переключить язык&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Switch language&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Write settings to modem&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>IMEI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation>Hardware:</translation>
    </message>
    <message>
        <source>Software:</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Service mode password:</source>
        <translation>Service mode password:</translation>
    </message>
    <message>
        <source>Time on modem:</source>
        <translation>Time on modem:</translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization with PC</source>
        <translation>Synchronization with PC</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal strength:</source>
        <translation>Signal strength:</translation>
    </message>
    <message>
        <source>0 (0%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator1:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>CSQ</source>
        <translation>CSQ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;При установленном CSD-соединении график уровня сигнала не работает.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSD connection established</source>
        <translation>CSD connection established</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Очистить окно лога&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>SEARCH</translation>
    </message>
    <message>
        <source>Update_software</source>
        <translation>Update software</translation>
    </message>
    <message>
        <source>Download center</source>
        <translation>Download center</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message>
        <source>SIM 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator profile:</translation>
    </message>
    <message>
        <source>Without operator</source>
        <translation>Not choosen</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>PIN-code:</source>
        <translation>PIN-code:</translation>
    </message>
    <message>
        <source>No PIN-code</source>
        <translation>No PIN-code</translation>
    </message>
    <message>
        <source>Change PIN-code</source>
        <translation>Write PIN-code</translation>
    </message>
    <message>
        <source>SIM 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main SIM card return interval, min</source>
        <translation>Main SIM card return interval, min</translation>
    </message>
    <message>
        <source>SIM card change interval, min</source>
        <translation>SIM card change interval, min</translation>
    </message>
    <message>
        <source>Change SIM on GPIO:</source>
        <translation>Change SIM on GPIO:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>GPIO1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main SIM</source>
        <translation>Main SIM</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:17px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Верхний SIM-лоток&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Нижний SIM-лоток&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Work mode</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Network mode:</translation>
    </message>
    <message>
        <source>2G preffered</source>
        <translation>2G preffered</translation>
    </message>
    <message>
        <source>4G preffered</source>
        <translation>4G preffered</translation>
    </message>
    <message>
        <source>2G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4G</source>
        <translation>4G</translation>
    </message>
    <message>
        <source>3G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3G preffered</source>
        <translation>3G preffered</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Phone group:</source>
        <translation>SMS in case of IP change:</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interface:</translation>
    </message>
    <message>
        <source>Number of incoming clients:</source>
        <translation>Number of incoming clients:</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485+RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access settings:</source>
        <translation>Access settings:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Соединение №1&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Соединение №2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Соединение №3&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Соединение №4&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Соединение №5&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Monitoring TCP/IP connections:</source>
        <translation>Monitoring TCP/IP connections:</translation>
    </message>
    <message>
        <source>google.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter address</source>
        <translation>Enter address</translation>
    </message>
    <message>
        <source>8.8.8.8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection attempt interval, min</source>
        <translation>Connection attempt interval, min</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>These settings are not recommended to change.
Recommended time range: 30 to 100 minutes.</source>
        <translation>These settings are not recommended to change.
Recommended time range: 30 to 100 minutes.</translation>
    </message>
    <message>
        <source>Connection cheking interval, min</source>
        <translation>Connection cheking interval, min</translation>
    </message>
    <message>
        <source>Disconnection interval for sending SMS, min</source>
        <translation>Disconnection interval for sending SMS, min</translation>
    </message>
    <message>
        <source>Send SMS in case of disconnection</source>
        <translation>Send SMS in case of disconnection</translation>
    </message>
    <message>
        <source>Phone group</source>
        <translation>Phone group</translation>
    </message>
    <message>
        <source>Enable keep alive</source>
        <translation>Enable keep alive</translation>
    </message>
    <message>
        <source>Keep alive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter keep alive text</source>
        <translation>Enter keep alive text</translation>
    </message>
    <message>
        <source>Period of sending keep alive, min:s:</source>
        <translation>Period of sending keep alive, min:s:</translation>
    </message>
    <message>
        <source>Keep alive text:</source>
        <translation>Keep alive text:</translation>
    </message>
    <message>
        <source>Custom protocol</source>
        <translation>My protocol</translation>
    </message>
    <message>
        <source>Add custom identifier</source>
        <translation>Add custom identifier</translation>
    </message>
    <message>
        <source>Enter ID text</source>
        <translation>Enter ID text</translation>
    </message>
    <message>
        <source>Wait server&apos;s message</source>
        <translation>Wait server&apos;s message</translation>
    </message>
    <message>
        <source>First send ID</source>
        <translation>First send ID</translation>
    </message>
    <message>
        <source>First wait server&apos;s message</source>
        <translation>First wait server&apos;s message</translation>
    </message>
    <message>
        <source>ID send order:</source>
        <translation>ID send order:</translation>
    </message>
    <message>
        <source>Enter your string</source>
        <translation>Enter your string</translation>
    </message>
    <message>
        <source>Any string</source>
        <translation>Any string</translation>
    </message>
    <message>
        <source>Protocol Qel Collector</source>
        <translation>Protocol Qel Collector</translation>
    </message>
    <message>
        <source>1738</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for Qel protocol:</source>
        <translation>Password for Qel Server:</translation>
    </message>
    <message>
        <source>GPIO 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>GND</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Uin</translation>
    </message>
    <message>
        <source>Server 1</source>
        <translation>Connection 1</translation>
    </message>
    <message>
        <source>Server 2</source>
        <translation>Connection 2</translation>
    </message>
    <message>
        <source>Server 3</source>
        <translation>Connection 3</translation>
    </message>
    <message>
        <source>Server 4</source>
        <translation>Connection 4</translation>
    </message>
    <message>
        <source>Server 5</source>
        <translation>Connection 5</translation>
    </message>
    <message>
        <source>Automatic status sending:</source>
        <translation>Automatic status sending:</translation>
    </message>
    <message>
        <source>Min pulse width, ss:ms:</source>
        <translation>Min pulse width, ss:ms:</translation>
    </message>
    <message>
        <source>Log. 0</source>
        <translation>Logical 0</translation>
    </message>
    <message>
        <source>Log. 1</source>
        <translation>Logical 1</translation>
    </message>
    <message>
        <source>State on
startup:</source>
        <translation>State on
startup:</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Impulse</translation>
    </message>
    <message>
        <source>Output type:</source>
        <translation>Output type:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Status saving:</source>
        <translation>Status saving:</translation>
    </message>
    <message>
        <source>Pulse width
(hh:mm:ss.ms):</source>
        <translation>Pulse width
(hh:mm:ss.ms):</translation>
    </message>
    <message>
        <source>hh:mm:ss.zzz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SMS</source>
        <translation>Enable SMS</translation>
    </message>
    <message>
        <source>SMS text:</source>
        <translation>SMS text:</translation>
    </message>
    <message>
        <source>Enter SMS text</source>
        <translation>Enter SMS text</translation>
    </message>
    <message>
        <source>Phone groups:</source>
        <translation>Phone groups:</translation>
    </message>
    <message>
        <source>No function for input</source>
        <translation>No function for input</translation>
    </message>
    <message>
        <source>Pulse counter</source>
        <translation>Pulse counter</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Sleep mode</translation>
    </message>
    <message>
        <source>Command mode (by SMS)</source>
        <translation>No function for output</translation>
    </message>
    <message>
        <source>Net state</source>
        <translation>Net state</translation>
    </message>
    <message>
        <source>Active SIM</source>
        <translation>Active SIM</translation>
    </message>
    <message>
        <source>SIM presence</source>
        <translation>SIM presence</translation>
    </message>
    <message>
        <source>CSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity in the channel</source>
        <translation>Activity in the channel</translation>
    </message>
    <message>
        <source>Module error signal</source>
        <translation>GSM module shutdown</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:17px; font-weight:72; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Количество посчитанных импульсов.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET COUNTER</source>
        <translation>RESET COUNTER</translation>
    </message>
    <message>
        <source>Data absence time (ss.ms):</source>
        <translation>Data absence time (hh:mm:ss.ms):</translation>
    </message>
    <message>
        <source>On active front</source>
        <translation>On active front</translation>
    </message>
    <message>
        <source>On passive front</source>
        <translation>On passive front</translation>
    </message>
    <message>
        <source>Any front</source>
        <translation>Any front</translation>
    </message>
    <message>
        <source>Front trigger:</source>
        <translation>Front trigger:</translation>
    </message>
    <message>
        <source>Operating algorithm:</source>
        <translation>Operating algorithm:</translation>
    </message>
    <message>
        <source>Pull up/down:</source>
        <translation>Pull up/down:</translation>
    </message>
    <message>
        <source>GPIO 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO 3 / ADC</source>
        <translation>GPIO 3 / ADC</translation>
    </message>
    <message>
        <source>ADC</source>
        <translation>ADC</translation>
    </message>
    <message>
        <source>Measurement period
(hh:mm:ss)</source>
        <translation>Measurement period
(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Send period, count:</source>
        <translation>Send period, count:</translation>
    </message>
    <message>
        <source>Fixation step:</source>
        <translation>Fixation step:</translation>
    </message>
    <message>
        <source>Voltage, mV</source>
        <translation>Voltage, mV</translation>
    </message>
    <message>
        <source>Current, mA</source>
        <translation>Current, mA</translation>
    </message>
    <message>
        <source>Sending by period</source>
        <translation>Sending by period</translation>
    </message>
    <message>
        <source>GPO 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Supply voltage</translation>
    </message>
    <message>
        <source>7,5 V</source>
        <translation>7,5 V</translation>
    </message>
    <message>
        <source>Output voltage:</source>
        <translation>Output voltage:</translation>
    </message>
    <message>
        <source>DCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключение к серверу</source>
        <translation>Exit wait mode</translation>
    </message>
    <message>
        <source>Отключение от сервера</source>
        <translation>Switch to wait mode</translation>
    </message>
    <message>
        <source>WDT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти на SIM1</source>
        <translation>Switch to SIM1</translation>
    </message>
    <message>
        <source>Перейти на SIM2</source>
        <translation>Switch to SIM2</translation>
    </message>
    <message>
        <source>Connect Client 1</source>
        <translation>Connect Client 1</translation>
    </message>
    <message>
        <source>Connect Client 2</source>
        <translation>Connect Client 2</translation>
    </message>
    <message>
        <source>Connect Client 3</source>
        <translation>Connect Client 3</translation>
    </message>
    <message>
        <source>Connect Client 4</source>
        <translation>Connect Client 4</translation>
    </message>
    <message>
        <source>Connect Client 5</source>
        <translation>Connect Client 5</translation>
    </message>
    <message>
        <source>Open Server</source>
        <translation>Open Server</translation>
    </message>
    <message>
        <source>Disconnect Client 1</source>
        <translation>Disconnect Client 1</translation>
    </message>
    <message>
        <source>Disconnect Client 2</source>
        <translation>Disconnect Client 2</translation>
    </message>
    <message>
        <source>Disconnect Client 3</source>
        <translation>Disconnect Client 3</translation>
    </message>
    <message>
        <source>Disconnect Client 4</source>
        <translation>Disconnect Client 4</translation>
    </message>
    <message>
        <source>Disconnect Client 5</source>
        <translation>Disconnect Client 5</translation>
    </message>
    <message>
        <source>Close Server</source>
        <translation>Close Server</translation>
    </message>
    <message>
        <source>Перезагрузка модема</source>
        <translation>Restart modem</translation>
    </message>
    <message>
        <source>Уст. GPIO1 в &quot;1&quot;</source>
        <translation>Set GPIO1 to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO1 в &quot;0&quot;</source>
        <translation>Set GPIO1 to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO2 в &quot;1&quot;</source>
        <translation>Set GPIO2 to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO2 в &quot;0&quot;</source>
        <translation>Set GPIO2 to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO3 в &quot;1&quot;</source>
        <translation>Set GPIO3 to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO3 в &quot;0&quot;</source>
        <translation>Set GPIO3 to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO4 в &quot;1&quot;</source>
        <translation>Set GPO4 to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO4 в &quot;0&quot;</source>
        <translation>Set GPO4 to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Wake up</source>
        <translation>Wake up</translation>
    </message>
    <message>
        <source>Go to sleep</source>
        <translation>Go to sleep</translation>
    </message>
    <message>
        <source>Every day/23:59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Удалить событие&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Настройки расписания&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Удалить событие.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events group</source>
        <translation>Events group</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Порядковый номер события&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture time, ms:</source>
        <translation>Capture time, ms:</translation>
    </message>
    <message>
        <source>Packet limit, bytes:</source>
        <translation>Packet limit, bytes:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>even</source>
        <translation>even</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>odd</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>56000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <source>Modbus RTU/TCP converter:</source>
        <translation>Modbus RTU/TCP converter:</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Parallel mode</translation>
    </message>
    <message>
        <source>232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cts/rts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware flow control:</source>
        <translation>Hardware flow control:</translation>
    </message>
    <message>
        <source>Phone No</source>
        <translation>Phone No</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Groups of phone numbers</source>
        <translation>Groups of phone numbers</translation>
    </message>
    <message>
        <source>Enter note</source>
        <translation>Enter note</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Выбрать всё&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter phone number</source>
        <translation>Enter phone number</translation>
    </message>
    <message>
        <source>Any phone number</source>
        <translation>Any phone number</translation>
    </message>
    <message>
        <source>Add SMS counter</source>
        <translation>Add SMS counter</translation>
    </message>
    <message>
        <source>Incoming SMS</source>
        <translation>Incoming SMS</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Add time</translation>
    </message>
    <message>
        <source>SMS header:</source>
        <translation>SMS header:</translation>
    </message>
    <message>
        <source>ORV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter SMS header</source>
        <translation>Enter SMS header</translation>
    </message>
    <message>
        <source>SMS resending timeout, min:</source>
        <translation>SMS resending timeout, min:</translation>
    </message>
    <message>
        <source>SMS counter value:</source>
        <translation>SMS counter value:</translation>
    </message>
    <message>
        <source>SMS password:</source>
        <translation>SMS password:</translation>
    </message>
    <message>
        <source>Enter SMS password</source>
        <translation>Enter SMS password</translation>
    </message>
    <message>
        <source>Add extension
for GPIO event</source>
        <translation>Add trigger front
on GPIO</translation>
    </message>
    <message>
        <source>Outgoing SMS</source>
        <translation>Outgoing SMS</translation>
    </message>
    <message>
        <source>On/off wait mode</source>
        <translation>On/off wait mode</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Switch to wait mode on&lt;/p&gt;&lt;p&gt;date absence interval, min:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Switch to wait mode on&lt;/p&gt;&lt;p&gt;date absence interval, min:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch to wait mode on codeword:</source>
        <translation>Switch to wait mode on codeword:</translation>
    </message>
    <message>
        <source>Enter codeword</source>
        <translation>Enter codeword</translation>
    </message>
    <message>
        <source>Connection 1</source>
        <translation>Client 1</translation>
    </message>
    <message>
        <source>Switch on wait
mode on phone call</source>
        <translation>Switch on wait
mode on phone call</translation>
    </message>
    <message>
        <source>Network operating period, hh:min:</source>
        <translation>Network operating period, hh:min:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Выходить на связь при поступлении голосового вызова на модем с выбранной группы номеров&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit wait mode
on phone call</source>
        <translation>Exit wait mode
on phone call</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:17px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;По истечению периода времени заданого здесь, выходить на связь. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:13px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Этот период времени не зависит от времени ухода в ждущий режим&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit wait mode period, hh:min:</source>
        <translation>Exit wait mode period, hh:min:</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:17px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Действие при появлении высокого уровня (&amp;quot;1&amp;quot;) на входе GPIO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:13px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;&amp;quot;-&amp;quot; - функция отключена&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;&amp;quot;Выход&amp;quot; - выход на связь&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;&amp;quot;Вход&amp;quot; - переход в ждущий режим&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Управление ждущим режимом уровнями на выводах GPIO&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In/out wait mode on GPIO</source>
        <translation>In/out wait mode on GPIO</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:17px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Действие при появлении низкого уровня (&amp;quot;0&amp;quot;) на входе GPIO&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:13px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;&amp;quot;-&amp;quot; - функция отключена&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;&amp;quot;Выход&amp;quot; - выход на связь&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;&amp;quot;Вход&amp;quot; - переход в ждущий режим&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch on wait mode when power is applied</source>
        <translation>Switch on wait mode when power is applied</translation>
    </message>
    <message>
        <source>Connection 2</source>
        <translation>Client 2</translation>
    </message>
    <message>
        <source>Connection 3</source>
        <translation>Client 3</translation>
    </message>
    <message>
        <source>Connection 4</source>
        <translation>Client 4</translation>
    </message>
    <message>
        <source>Connection 5</source>
        <translation>Client 5</translation>
    </message>
    <message>
        <source>Phone group for reboot:</source>
        <translation>Phone group for reboot:</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:17px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Перезагружать модем каждые N часов&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer reset interval, h:</source>
        <translation>Timer reset interval, h:</translation>
    </message>
    <message>
        <source>Work modes</source>
        <translation>Work modes</translation>
    </message>
    <message>
        <source>Interface converter USB-to-COM</source>
        <translation>Interface converter USB-to-COM</translation>
    </message>
    <message>
        <source>ACTIVATE</source>
        <translation>ACTIVATE</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External power supply monitoring</source>
        <translation>External power supply monitoring</translation>
    </message>
    <message>
        <source>Leader byte</source>
        <translation>Leader byte</translation>
    </message>
    <message>
        <source>Leader byte value:</source>
        <translation>Leader byte value:</translation>
    </message>
    <message>
        <source>Leader byte delay, ms:</source>
        <translation>Leader byte delay, ms:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>1.3.0926.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04.09.2018</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts and support</source>
        <translation>Contacts and support</translation>
    </message>
    <message>
        <source>You can independently find answers to your questions in the knowledge base, or contact
technical support.</source>
        <translation>You can independently find answers to your questions in the knowledge base, or contact
technical support</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>All documentation, drivers and software are available in the download center.</source>
        <translation>All documentation, drivers and software are available in the download center</translation>
    </message>
    <message>
        <source>Instructions for using this program.</source>
        <translation>Instructions for using this program</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>Protocols</source>
        <translation>Protocols</translation>
    </message>
    <message>
        <source>Connect control</source>
        <translation>Connect control</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>Phone No.</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Wait mode</source>
        <translation>Wait mode</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>UPDATE APP</source>
        <translation>UPDATE APP</translation>
    </message>
    <message>
        <source>Additional settings</source>
        <translation>Additional setting</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Установить настройки по умолчанию&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Set default settings&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Вкл/выкл всплывающие подсказки&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Turn on/off hints&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>App extra settings</source>
        <translation>App extra settings</translation>
    </message>
    <message>
        <source>Changing language...</source>
        <translation>Changing language...</translation>
    </message>
    <message>
        <source>Password for Qel Server
 is incorrect</source>
        <translation>Password for Qel Server
is incorrect</translation>
    </message>
    <message>
        <source>Password for SMS
 is incorrect</source>
        <translation>Password for SMS
 is incorrect</translation>
    </message>
    <message>
        <source>Service mode password
 is incorrect</source>
        <translation>Service mode password
is incorrect</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Read settings from modem</source>
        <translation>Read settings from modem</translation>
    </message>
    <message>
        <source>Write settings to modem</source>
        <translation>Write settings to modem</translation>
    </message>
    <message>
        <source>Read settings from modem
(Modem is not connected)</source>
        <translation>Read settings from modem
(Modem is not connected)</translation>
    </message>
    <message>
        <source>Write settings to modem
(Modem is not connected)</source>
        <translation>Write settings to modem
(Modem is not connected)</translation>
    </message>
    <message>
        <source>WARNING:
Wrong service mode password</source>
        <translation>WARNING:
Wrong service mode password</translation>
    </message>
    <message>
        <source>Sleep mode settings unpaired.
Go to event settings?</source>
        <translation>Sleep mode settings unpaired.
Go to event settings?</translation>
    </message>
    <message>
        <source>To make the event work,
configure %1 to out.</source>
        <translation>To make the event work,
configure %1 to out.</translation>
    </message>
    <message>
        <source>Equal time for opposing events.
Configure the correct time.</source>
        <translation>Equal time for opposing events.
Configure the correct time.</translation>
    </message>
    <message>
        <source>You need to configure
wakeup.</source>
        <translation>You need to configure
wakeup.</translation>
    </message>
    <message>
        <source>TVL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Software were successfully written</source>
        <translation>Software were successfully written</translation>
    </message>
    <message>
        <source>Error writing software</source>
        <translation>Error writing software</translation>
    </message>
    <message>
        <source>Device software was successfully updated
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error updating device software
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open software file</source>
        <translation>Open software file</translation>
    </message>
    <message>
        <source>Uploading software...</source>
        <translation>Uploading software...</translation>
    </message>
    <message>
        <source>Error reading settings
No answer from device</source>
        <translation>Error reading settings.
No answer from device</translation>
    </message>
    <message>
        <source>Start updating device software
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To update, click this button&#xd;
and select the file path.&#xd;
Firmware Version:</source>
        <translation>To update, click this button
and select the file path.

Firmware Version:</translation>
    </message>
    <message>
        <source>Information about the modem.&#xd;
Send a log to the technical &#xd;
support service:</source>
        <translation>Information about the modem.

Send a log to the technical 
support service:</translation>
    </message>
    <message>
        <source>Select log file</source>
        <translation>Select log file</translation>
    </message>
    <message>
        <source>The file cannot be opened for writing.
Choose another file.</source>
        <translation>The file cannot be opened for writing.
Choose another file.</translation>
    </message>
    <message>
        <source>Reading logs</source>
        <translation>Reading logs</translation>
    </message>
    <message>
        <source>Reading logs...</source>
        <translation>Reading logs...</translation>
    </message>
    <message>
        <source>Error reading logs
No answer from device</source>
        <translation>Error reading logs
No answer from device</translation>
    </message>
    <message>
        <source>Logs were successfully read</source>
        <translation>Logs were successfully read</translation>
    </message>
    <message>
        <source>Logs were read, but their format
is not recognised</source>
        <translation>Logs were read, but their format
is not recognised</translation>
    </message>
    <message>
        <source>Logs were read, but not converted:
the raw copy cannot be saved</source>
        <translation>Logs were read, but not converted:
the raw copy cannot be saved</translation>
    </message>
    <message>
        <source>Logs were read, but not converted:
the event table cannot be read</source>
        <translation>Logs were read, but not converted:
the event table cannot be read</translation>
    </message>
    <message>
        <source>Logs were read, but not converted:
the file cannot be written</source>
        <translation>Logs were read, but not converted:
the file cannot be written</translation>
    </message>
    <message>
        <source>Error reading logs
The modem refused the request</source>
        <translation>Error reading logs
The modem refused the request</translation>
    </message>
    <message>
        <source>Error reading logs
The file cannot be written</source>
        <translation>Error reading logs
The file cannot be written</translation>
    </message>
    <message>
        <source>Time, s</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>CSD connection established
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for external supply voltage...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SIM tray 1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SIM tray 2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SIM 1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SIM 2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error(^ORV_CSQ:)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>String not found</source>
        <translation>String not found</translation>
    </message>
    <message>
        <source>The modem software is not
supported by this version
of Tarvelo. Update the
modem software or use the
appropriate version
of Tarvelo</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:19px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:19px;&quot;&gt;The version number of modem&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:19px;&quot;&gt;software is below the &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:19px;&quot;&gt;Tarvelo version.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:19px;&quot;&gt;To continue working with the&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:19px;&quot;&gt;modem, please update the&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:19px;&quot;&gt;software. New software versions&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:19px;&quot;&gt;can be found in the&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:19px;&quot;&gt;&lt;a href=&quot;https://www.tarvelo.example/download-center/&quot;&gt;download center&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The modem software is not
supported by this version
of Tarvelo. Update
Tarvelo</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:18px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;The version number of modem&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;software is higher the &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Tarvelo version.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;To continue working with &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;the modem, please update the &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Tarvelo program. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;New versions of the programs&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;can be found in the &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;&lt;a href=&quot;https://www.tarvelo.example/download-center/&quot;&gt;download center&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Update software</translation>
    </message>
    <message>
        <source>A new version of the software
was found. Do you want to update?</source>
        <translation>A new version of the software
was found. Do you want to update?</translation>
    </message>
    <message>
        <source>Reading settings...</source>
        <translation>Reading settings...</translation>
    </message>
    <message>
        <source>Two or more identical
phone numbers are entered</source>
        <translation>Two or more identical
phone numbers are entered</translation>
    </message>
    <message>
        <source>Start reading settings
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Default settings</translation>
    </message>
    <message>
        <source>Do you want to set
default settings?</source>
        <translation>Do you want to set
default settings?</translation>
    </message>
    <message>
        <source>The default settings are set</source>
        <translation>The default settings are set</translation>
    </message>
    <message>
        <source>The update cannot be started:
update.ini was not written</source>
        <translation>The update cannot be started:
update.ini was not written</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Save settings file</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>The settings were not saved to
%1:
%2</source>
        <translation>The settings were not saved to
%1:
%2</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open settings file</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>The file
%1
was written by the earlier program
and was read in its code page</source>
        <translation>The file
%1
was written by the earlier program
and was read in its code page</translation>
    </message>
    <message>
        <source>The file
%1
cannot be read:
%2</source>
        <translation>The file
%1
cannot be read:
%2</translation>
    </message>
    <message>
        <source>The file
%1
is too large to be
a settings file</source>
        <translation>The file
%1
is too large to be
a settings file</translation>
    </message>
    <message>
        <source>The file
%1
is not a settings file</source>
        <translation>The file
%1
is not a settings file</translation>
    </message>
    <message>
        <source>The settings file
%1
breaks off before its end</source>
        <translation>The settings file
%1
breaks off before its end</translation>
    </message>
    <message>
        <source>The settings file
%1
is damaged at record %2</source>
        <translation>The settings file
%1
is damaged at record %2</translation>
    </message>
    <message>
        <source>The operator profile is not configured.
Go to operator selection?</source>
        <translation>The operator profile is not configured.
Go to operator selection?</translation>
    </message>
    <message>
        <source>PIN must be at least
4 characters</source>
        <translation>PIN must be at least
4 characters</translation>
    </message>
    <message>
        <source>Counter reset</source>
        <translation>Counter reset</translation>
    </message>
    <message>
        <source>Counter will be reset after writing
the settings to modem</source>
        <translation>Counter will be reset after writing
the settings to modem</translation>
    </message>
    <message>
        <source>Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the &lt;b&gt;Interfaces&lt;/b&gt; tab and turn off the &lt;b&gt;&quot;Parallel mode&quot;&lt;/b&gt; setting</source>
        <translation>Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the &quot;Interfaces&quot; tab and turn off the &quot;Parallel mode&quot; setting</translation>
    </message>
    <message>
        <source>To work with RS232 or RS485 at the same time, go to the &lt;b&gt;Interfaces&lt;/b&gt; tab and turn on the &lt;b&gt;&quot;Parallel mode&quot;&lt;/b&gt; setting</source>
        <translation>To work with RS232 or RS485 at the same time, go to the &quot;Interfaces&quot; tab and turn on the &quot;Parallel mode&quot; setting</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>Reading setting</translation>
    </message>
    <message>
        <source>Error reading settings
The settings cannot be stored:
set_file.ini was not written</source>
        <translation>Error reading settings
The settings cannot be stored:
set_file.ini was not written</translation>
    </message>
    <message>
        <source>Settings are read with errors
(number of errors: %1).
Error information is in the
LOG section.</source>
        <translation>Settings are read with errors
(number of errors: %1).
Error information is in the
LOG section.</translation>
    </message>
    <message>
        <source>Settings were successfully read</source>
        <translation>Settings were successfully read</translation>
    </message>
    <message>
        <source>Error reading settings
The modem was disconnected</source>
        <translation>Error reading settings.
The modem was disconnected</translation>
    </message>
    <message>
        <source>Writing settings...</source>
        <translation>Writing settings...</translation>
    </message>
    <message>
        <source>Settings were successfully saved</source>
        <translation>Settings were successfully saved</translation>
    </message>
    <message>
        <source>The configuration file is successfully
loaded into the program</source>
        <translation>The configuration file is successfully
loaded into the program</translation>
    </message>
    <message>
        <source>Unsupported version of the set
file. Errors may occurred</source>
        <translation>Unsupported version of the set
file. Errors may occurred</translation>
    </message>
    <message>
        <source>You save the file to
the system directory.
Change file path?</source>
        <translation>You save the file to
the system directory.
Change file path?</translation>
    </message>
    <message>
        <source>Error switching mode</source>
        <translation>Error switching mode</translation>
    </message>
    <message>
        <source>Start writing settings
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing settings
Wrong service mode password</source>
        <translation>Error writing settings.
Wrong service mode password</translation>
    </message>
    <message>
        <source>Error writing settings
Control character in the setting
%1: %2</source>
        <translation>Error writing settings.
Control character in the setting
%1: %2</translation>
    </message>
    <message>
        <source>Error writing settings
The settings could not be stored in
%1</source>
        <translation>Error writing settings.
The settings could not be stored in
%1</translation>
    </message>
    <message>
        <source>Error writing settings
No answer from device</source>
        <translation>Error writing settings.
No answer from device</translation>
    </message>
    <message>
        <source>Writing settings</source>
        <translation>Writing settings</translation>
    </message>
    <message>
        <source>Settings were successfully written</source>
        <translation>Settings were successfully written</translation>
    </message>
    <message>
        <source>Settings are written with errors
(number of errors: %1).
Error information is in the
LOG section.</source>
        <translation>Settings are written with errors
(number of errors: %1).
Error information is in the
LOG section.</translation>
    </message>
    <message>
        <source>MTS</source>
        <translation>MTS</translation>
    </message>
    <message>
        <source>Megafon</source>
        <translation>Megafon</translation>
    </message>
    <message>
        <source>Yota</source>
        <translation>Yota</translation>
    </message>
    <message>
        <source>Tele2</source>
        <translation>Tele2</translation>
    </message>
    <message>
        <source>SkyLink</source>
        <translation>SkyLink</translation>
    </message>
    <message>
        <source>Rostelecom</source>
        <translation>Rostelecom</translation>
    </message>
    <message>
        <source>Beeline</source>
        <translation>Beeline</translation>
    </message>
    <message>
        <source>Set GPIO1 to &quot;1&quot;</source>
        <translation>Set GPIO1 to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set GPIO1 to &quot;0&quot;</source>
        <translation>Set GPIO1 to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set GPIO2 to &quot;1&quot;</source>
        <translation>Set GPIO2 to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set GPIO2 to &quot;0&quot;</source>
        <translation>Set GPIO2 to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set GPIO3 to &quot;1&quot;</source>
        <translation>Set GPIO3 to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set GPIO3 to &quot;0&quot;</source>
        <translation>Set GPIO3 to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set GPO4 to &quot;1&quot;</source>
        <translation>Set GPO4 to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set GPO4 to &quot;0&quot;</source>
        <translation>Set GPO4 to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set DCD to &quot;1&quot;</source>
        <translation>Set DCD to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set DCD to &quot;0&quot;</source>
        <translation>Set DCD to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set DSR to &quot;1&quot;</source>
        <translation>Set DSR to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set DSR to &quot;0&quot;</source>
        <translation>Set DSR to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set CTS to &quot;1&quot;</source>
        <translation>Set CTS to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set CTS to &quot;0&quot;</source>
        <translation>Set CTS to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set RING to &quot;1&quot;</source>
        <translation>Set RING to &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set RING to &quot;0&quot;</source>
        <translation>Set RING to &quot;0&quot;</translation>
    </message>
    <message>
        <source>Server connect</source>
        <translation>Server connect</translation>
    </message>
    <message>
        <source>Server disconnect</source>
        <translation>Server disconnect</translation>
    </message>
</context>
<context>
    <name>ServerAccessSettings</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Without identifier</source>
        <translation>Without verification</translation>
    </message>
    <message>
        <source>IP validation</source>
        <translation>IP validation</translation>
    </message>
    <message>
        <source>Password validation</source>
        <translation>Password validation</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Enter IP</source>
        <translation>Enter IP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Access settings</source>
        <translation>Access settings</translation>
    </message>
    <message>
        <source>The IP address of connection %1
is incomplete</source>
        <translation>The IP address of connection %1
is incomplete</translation>
    </message>
</context>
<context>
    <name>ServiceModeAccess</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER PASSWORD</source>
        <translation>ENTER PASSWORD</translation>
    </message>
    <message>
        <source>Enter service mode password</source>
        <translation>Enter service mode password</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Service mode</source>
        <translation>Service mode</translation>
    </message>
</context>
<context>
    <name>TarveloSettings</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Reduce window</source>
        <translation>Reduce window</translation>
    </message>
</context>
<context>
    <name>TranslucentWindow</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateInfoWindow</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1.2.1234.5:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;- Implemented algorithm for software&lt;/p&gt;&lt;p&gt;support&lt;/p&gt;&lt;p&gt;- Added modem operation mode as&lt;/p&gt;&lt;p&gt;interface converter&lt;/p&gt;&lt;p&gt;- Added setting of network mode&lt;/p&gt;&lt;p&gt;- Updated translation files&lt;/p&gt;&lt;p&gt;- Fixed bugs&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Change list</source>
        <translation>Change list</translation>
    </message>
</context>
<context>
    <name>WaitWindow</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Reading settings...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
