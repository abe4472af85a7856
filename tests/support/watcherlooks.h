#pragma once

#include <QtTest>

// The looks of a watcher that looks at a window on a timer of its own and
// answers whatever it finds up. A test that asserts that nothing came up waits
// for the watcher's next two looks instead of a fixed time: by the second,
// every event the step before it posted has been handled, and a message or
// dialog it brought up has been seen.
class WatcherLooks
{
public:
    void note() { ++m_looks; }

    bool waitForNextTwo(int timeoutMs = 30000) const
    {
        const int target = m_looks + 2;
        return QTest::qWaitFor([this, target] { return m_looks >= target; }, timeoutMs);
    }

private:
    int m_looks = 0;
};
