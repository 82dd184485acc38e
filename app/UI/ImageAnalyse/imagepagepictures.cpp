/*
 * Builds tool-strip icons from pictures compiled into the program as Qt resources. imagePageIcon()
 * registers them first, since their paths cannot be opened before that.
 */
#include "UI/ImageAnalyse/imagepagepictures.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerImagePagePictures()
{
    Q_INIT_RESOURCE(imagepagepictures);
}

void initImagePagePictures()
{
    // Concurrent first callers wait until the registration is complete; later calls do nothing.
    static std::once_flag once;
    std::call_once(once, registerImagePagePictures);
}

QIcon imagePageIcon(const QString &name)
{
    initImagePagePictures();
    const QString base = QStringLiteral(":/image/imagepage/") + name;
    QIcon icon;
    icon.addFile(base + QStringLiteral("_n.png"), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(base + QStringLiteral("_h.png"), QSize(), QIcon::Active, QIcon::Off);
    // Checked buttons sit on the strip's blue: the light picture stands out there.
    icon.addFile(base + QStringLiteral("_h.png"), QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(base + QStringLiteral("_h.png"), QSize(), QIcon::Active, QIcon::On);
    // With pictures of its own for the disabled state, Qt does not generate a greyed one.
    icon.addFile(base + QStringLiteral("_d.png"), QSize(), QIcon::Disabled, QIcon::Off);
    icon.addFile(base + QStringLiteral("_d.png"), QSize(), QIcon::Disabled, QIcon::On);
    return icon;
}
