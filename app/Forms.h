#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace app {

// The collection of loaded windows, in the order they were loaded. When the last one is
// unloaded the program ends (through the callback the program gives).
class Forms
{
public:
    explicit Forms(std::function<void()> lastWindowUnloaded)
        : m_lastWindowUnloaded(std::move(lastWindowUnloaded))
    { }

    void loaded(QWidget *window) { m_windows.append(window); }
    void unloaded(QWidget *window)
    {
        m_windows.removeAll(window);
        m_windows.removeAll(nullptr);
        if (m_windows.isEmpty() && m_lastWindowUnloaded)
            m_lastWindowUnloaded();
    }

    int count() const { return int(m_windows.size()); }
    QWidget *at(int index) const { return m_windows.at(index); }
    bool contains(const QWidget *window) const
    {
        return std::any_of(m_windows.cbegin(), m_windows.cend(),
                           [window](const QPointer<QWidget> &w) { return w == window; });
    }

private:
    QList<QPointer<QWidget>> m_windows;
    std::function<void()> m_lastWindowUnloaded;
};

} // namespace app
