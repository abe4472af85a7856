#pragma once

#include <QString>

// Where the program keeps its files: the executable's folder, or the folder named
// by TARVELO_HOME (tests, the demo, a read-only installation).
QString programFolder();
QString configFolder();   // program folder + "/config/"
QString tempFolder();     // program folder + "/temp/"
// Where a file of config/ is read and written: a path that holds something
// other than a regular file is not used (ConfigFile::usablePath).
QString configFilePath(const QString &fileName);
