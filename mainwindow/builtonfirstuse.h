#pragma once

#include <functional>
#include <utility>

// A window of the main window that is built the first time it is used: the
// pointer it stands for is made by the builder on the first call that needs
// it (a member call, or a use as a plain pointer), so no pixel of the first
// window waits for it. built() looks without building.
template <typename T>
class BuiltOnFirstUse
{
public:
    BuiltOnFirstUse() = default;
    BuiltOnFirstUse(const BuiltOnFirstUse &) = delete;
    BuiltOnFirstUse &operator=(const BuiltOnFirstUse &) = delete;

    void setBuilder(std::function<T *()> builder) { m_builder = std::move(builder); }

    T *get()
    {
        if (!m_object && m_builder)
            m_object = m_builder();
        return m_object;
    }
    T *operator->() { return get(); }
    operator T *() { return get(); }

    T *built() const { return m_object; }

    // Deletes the window when it was built; the next use builds it again
    // only after setBuilder.
    void destroy()
    {
        delete m_object;
        m_object = nullptr;
        m_builder = nullptr;
    }

private:
    std::function<T *()> m_builder;
    T *m_object = nullptr;
};
