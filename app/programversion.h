#pragma once

// The configuration program's version text ("2.2.4530.0"). It is defined once
// per executable (app/programversion.cpp for the program and the tests), so
// that a test can build a copy of the program with another version.
const char *programVersionText();
