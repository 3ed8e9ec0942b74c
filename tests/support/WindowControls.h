#pragma once

// A window's controls by their design names, as the accessibility tree and the layout see
// them: the windows keep their controls private, and tests and benchmarks find them by name.
// A name that is not there stops the program with that name rather than failing later on a
// null pointer.

#include "editor/RichTextBox.h"
#include "widgets/RainButton.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QToolButton>
#include <QtGlobal>

namespace testing {

template<class T> T *control(const QObject *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("The window has no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

template<class T> T *control(const QObject &window, const char *name)
{
    return control<T>(&window, name);
}

// The composition area (RichTextBox1) and the reference panels' views (RichTextBox2-5).
inline editor::RichTextBox *textView(const QObject *window, const char *name)
{
    return control<editor::RichTextBox>(window, name);
}
inline editor::RichTextBox *textView(const QObject &window, const char *name)
{
    return textView(&window, name);
}

// A reference panel's topic list: lstBible, lstSermonType, LstQuote, lstJoke.
inline QListWidget *topicList(const QObject *window, const char *name)
{
    return control<QListWidget>(window, name);
}
inline QListWidget *topicList(const QObject &window, const char *name)
{
    return topicList(&window, name);
}

// A menu item (mnuFileOpen, ...) of the main window.
inline QAction *menuItem(const QObject *window, const char *name)
{
    return control<QAction>(window, name);
}
inline QAction *menuItem(const QObject &window, const char *name)
{
    return menuItem(&window, name);
}

} // namespace testing
