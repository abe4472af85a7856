#pragma once

// The settings write against the floor of a bare client; prints its figures and
// returns 0 when the write stays within its goal.
int runSettingsWriteBenchmark();
