// The zip container of a .docx, written with libzip. Pictures are PNG-encoded only while
// libzip copies them into the archive, one at a time, and stored without compression.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <list>

struct zip;

namespace DocBuilder::detail {

class DocxPackage {
public:
    explicit DocxPackage(const QString &path);  // an empty archive at path (replaced on close)
    ~DocxPackage();
    DocxPackage(const DocxPackage &) = delete;
    DocxPackage &operator=(const DocxPackage &) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    bool addPart(const QString &name, const QByteArray &xml);  // deflated
    bool addPng(const QString &name, const QImage &image);
    bool close();  // writes the archive; false when anything failed

    struct PictureSource;

private:
    bool add(const QString &name, void *source, bool store);

    struct zip *m_zip = nullptr;
    bool m_failed = false;
    std::list<QByteArray> m_parts;
    std::list<PictureSource> m_pictures;
};

} // namespace DocBuilder::detail
