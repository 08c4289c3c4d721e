#pragma once

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

class QIODevice;
class QPainter;

/// Sets a Markdown text on A4 pages. What precedes the first second-level heading is the cover, and
/// each such heading begins a page. The pictures of one paragraph stand side by side.
/// GUI thread only.
class Typesetter
{
public:
    using PictureSource = std::function<QImage(const QString &link)>;

    Typesetter(const QString &markdown, const PictureSource &pictures);

    /// Writes the pages as a PDF.
    void write(QIODevice *device) const;

private:
    void styleText(const QTextBlock &block, bool onCover);
    void placePictures(const QTextBlock &block, const PictureSource &pictures);
    void paintContents(QPainter &painter) const;
    void paintFooter(QPainter &painter, int page) const;

    QTextDocument m_document;
    QList<QTextBlock> m_chapters;
};
