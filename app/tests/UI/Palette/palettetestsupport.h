#pragma once

// Helpers of the palette widget tests.

#include "uitestsupport.h"

#include "Common/Palette/custompaletteinfo.h"

#include <QApplication>
#include <QColor>
#include <QList>
#include <QString>
#include <QTimer>

#include <functional>
#include <ostream>

inline bool operator==(const sRGB &a, const sRGB &b)
{
    return a.index == b.index && a.r == b.r && a.g == b.g && a.b == b.b;
}

inline std::ostream &operator<<(std::ostream &os, const sRGB &s)
{
    return os << "(" << int(s.index) << "; " << int(s.r) << ", " << int(s.g) << ", " << int(s.b) << ")";
}

inline std::ostream &operator<<(std::ostream &os, const QList<sRGB> &list)
{
    os << "[";
    for (const sRGB &s : list)
        os << s << " ";
    return os << "]";
}

inline sRGB stop(int index, const QColor &c)
{
    return sRGB{uchar(index), uchar(c.red()), uchar(c.green()), uchar(c.blue())};
}

// Runs answer on the next visible modal dialog of type Dialog while the code
// under test waits in it; the answerer's destruction ends the polling.
template <typename Dialog> class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(std::function<void(Dialog *)> answer) : m_answer(std::move(answer)) { poll(); }
    int seen = 0;

private:
    void poll()
    {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(5, this, [this] { poll(); });
            return;
        }
        ++seen;
        m_answer(dialog);
    }
    std::function<void(Dialog *)> m_answer;
};
