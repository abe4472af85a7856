#pragma once

#include <QString>

// Where the program keeps its files: the executable's folder, or the folder named
// by TARVELO_HOME (tests, the demo, a read-only installation).
QString programFolder();
QString configFolder();   // program folder + "/config/"
QString tempFolder();     // program folder + "/temp/"
QString configFilePath(const QString &fileName);
