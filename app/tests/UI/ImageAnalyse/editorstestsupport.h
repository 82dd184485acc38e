// What the tests of the object editors and the export dialog share: records
// made here, choosing list items and ticking boxes with real key and mouse
// events, answering the folder dialog.
#pragma once

#include "panelstestsupport.h"

#include "Common/ImageFiles/infraredimagerecords.h"
#include "UI/ImageAnalyse/mycheckbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QMap>
#include <QTimer>

#include <string>

inline Analyser_T makeObject(const char *name, int type)
{
    Analyser_T a;
    a.name = QString::fromUtf8(name);
    a.analyser_type = type;
    return a;
}

// A rectangle with every field set to something of its own.
inline Analyser_T sampleObject()
{
    Analyser_T a = makeObject("Rect7", AnalyserRect);
    a.show_type = 3;
    a.emiss = 50;
    a.emiss_type = 0;
    a.distance = 50;
    a.humidity = 40;
    a.reflect_temp = 253;
    a.mark_type = 1;
    a.max_temp = 500;
    a.avg_temp = 300;
    a.min_temp = 200;
    a.alarm_type = 3;
    a.alarm_maxt = 600;
    a.alarm_avg = 7;
    a.alarm_min = 100;
    a.point = {QPoint(1, 2), QPoint(30, 40)};
    return a;
}

inline void expectSameRecord(const Analyser_T &a, const Analyser_T &b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.analyser_type, b.analyser_type);
    EXPECT_EQ(a.show_type, b.show_type);
    EXPECT_EQ(a.emiss, b.emiss);
    EXPECT_EQ(a.emiss_type, b.emiss_type);
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.humidity, b.humidity);
    EXPECT_EQ(a.reflect_temp, b.reflect_temp);
    EXPECT_EQ(a.mark_type, b.mark_type);
    EXPECT_EQ(a.max_temp, b.max_temp);
    EXPECT_EQ(a.avg_temp, b.avg_temp);
    EXPECT_EQ(a.min_temp, b.min_temp);
    EXPECT_EQ(a.alarm_type, b.alarm_type);
    EXPECT_EQ(a.alarm_maxt, b.alarm_maxt);
    EXPECT_EQ(a.alarm_avg, b.alarm_avg);
    EXPECT_EQ(a.alarm_min, b.alarm_min);
    EXPECT_EQ(a.point, b.point);
}

// Moves a closed list to an item with the arrow keys, one step at a time, as
// a user does.
inline void chooseItem(QComboBox *box, int index)
{
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index && box->currentIndex() > 0)
        QTest::keyClick(box, Qt::Key_Up);
}

// A click on the indicator of a check box.
inline void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

inline QCheckBox *boxOf(MyCheckBox *row)
{
    return row->findChild<QCheckBox *>();
}

// The object rows of a dialog in the order they are shown.
inline QList<MyCheckBox *> rowsOf(const QWidget *dialog)
{
    QList<MyCheckBox *> rows = dialog->findChildren<MyCheckBox *>();
    std::sort(rows.begin(), rows.end(), [](MyCheckBox *a, MyCheckBox *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return rows;
}

inline QList<qint64> rowIds(const QWidget *dialog)
{
    QList<qint64> ids;
    for (MyCheckBox *row : rowsOf(dialog))
        ids.append(row->getId());
    return ids;
}

inline MyCheckBox *rowOf(const QWidget *dialog, qint64 id)
{
    for (MyCheckBox *row : dialog->findChildren<MyCheckBox *>()) {
        if (row->getId() == id)
            return row;
    }
    return nullptr;
}

// Answers the next folder dialog with folder, or cancels it when folder is
// empty; *seen tells whether one came up.
inline void answerFolderDialog(QObject *context, const QString &folder, bool *seen)
{
    QTimer::singleShot(0, context, [folder, seen] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        *seen = dialog != nullptr;
        if (!dialog)
            return;
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(folder);
        dialog->selectFile(folder);
        static_cast<QDialog *>(dialog)->accept();
    });
}
