/*
 * Provides the one shared object, a local static built on first call, and remembers the main
 * window.
 */
#include "Common/Core/globalattribute.h"

GlobalAttribute *GlobalAttribute::instance()
{
    static GlobalAttribute attribute;
    return &attribute;
}

void GlobalAttribute::setMainWindow(QWidget *window)
{
    m_mainWindow = window;
}

QWidget *GlobalAttribute::getMainWindow() const
{
    return m_mainWindow;
}
