#pragma once

#include "UI/FileManage/filemanager.h"

class ImageListWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The widgets of the file list's form, by their object names.
struct FileManager::Form
{
    QFrame *fileFrame = nullptr; // "FileFrame"
    QFrame *workFrame = nullptr; // "workFrame"
    QFrame *headwidget = nullptr; // "headwidget"
    QLabel *table = nullptr; // "table": the folder breadcrumb
    ImageListWidget *fileListWidget = nullptr; // "FileListWidget"
    QFrame *toolFrame = nullptr; // "toolFrame"
    QFrame *labelwidget = nullptr; // "labelwidget"
    QLabel *label = nullptr; // "label": the count line
    QFrame *buttonwidget = nullptr; // "buttonwidget"
    QPushButton *thumbnailButton = nullptr; // "thumbnailButton"
    QPushButton *listButton = nullptr; // "listButton"
    QLineEdit *searchEdit = nullptr; // "SearchEdit"
};
