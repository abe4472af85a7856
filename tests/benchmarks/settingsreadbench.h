#pragma once

// The settings read on a connected window against the floor of a bare client;
// prints its figures and returns 0 when the read stays within its goal. Needs a
// QApplication (the main window).
int runSettingsReadBenchmark();
