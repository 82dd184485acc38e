/*
 * Gives buttons tool tips through a small child object that holds two text IDs and sets the tip
 * again when the language or the checked state changes. The public helpers all end in
 * setToggleTip, which keeps one such object per button.
 */
#include "UI/Common/buttontip.h"

#include "Common/Core/translator.h"
#include "UI/Common/uiresources.h"

#include <QAbstractButton>

namespace {

// Lives as the button's child, so the tip is kept as long as the button.
class ButtonTip : public QObject
{
public:
    ButtonTip(QAbstractButton *button, const char *uncheckedId, const char *checkedId)
        : QObject(button), m_button(button), m_unchecked(uncheckedId), m_checked(checkedId)
    {
        // setToggleTip finds the object by this name and as a plain QObject, because the class has
        // no Q_OBJECT macro for findChild to search by type.
        setObjectName(QStringLiteral("buttonTip"));
        connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ButtonTip::update);
        connect(button, &QAbstractButton::toggled, this, &ButtonTip::update);
        update();
    }

    void update()
    {
        const bool checked = m_button->isCheckable() && m_button->isChecked();
        m_button->setToolTip(uiText(QString::fromLatin1(checked ? m_checked : m_unchecked)));
    }

private:
    QAbstractButton *m_button;
    // The IDs are kept as pointers, not copied, so they must live as long as the button; string
    // literals do.
    const char *m_unchecked;
    const char *m_checked;
};

} // namespace

void setToggleTip(QAbstractButton *button, const char *uncheckedId, const char *checkedId)
{
    if (!button)
        return;
    // A second call replaces the first.
    delete button->findChild<QObject *>(QStringLiteral("buttonTip"), Qt::FindDirectChildrenOnly);
    new ButtonTip(button, uncheckedId, checkedId);
}

void setButtonTip(QAbstractButton *button, const char *textId)
{
    // The same ID for both states keeps the tip unchanged when the button is toggled.
    setToggleTip(button, textId, textId);
}

void setCloseTip(QAbstractButton *button)
{
    setButtonTip(button, "PUBLIC_MODULE_APP_CLOSE");
}

void setFoldTip(QAbstractButton *button)
{
    setToggleTip(button, "PUBLIC_MODULE_APP_COLLAPSE", "PUBLIC_MODULE_APP_EXPAND");
}

void setHideTip(QAbstractButton *button)
{
    setToggleTip(button, "PUBLIC_MODULE_APP_HIDE", "PUBLIC_MODULE_APP_SHOW");
}
