#include "ui/start/KeyLayout.h"

#include <QXmlStreamReader>

KeyLayout KeyLayout::parse(const QByteArray& xml)
{
    KeyLayout layout;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"row")
            layout.rows.emplaceBack();
        else if (reader.name() == u"key" && !layout.rows.isEmpty())
            layout.rows.last().emplaceBack();
        if (layout.rows.isEmpty() || layout.rows.last().isEmpty())
            continue;

        Key& key = layout.rows.last().last();
        if (reader.name() == u"code")
            key.code = reader.readElementText().toUInt();
        else if (reader.name() == u"char")
            key.character = reader.readElementText();
        else if (reader.name() == u"shiftChar")
            key.shiftChar = reader.readElementText();
    }
    if (!reader.hasError())
        return layout;
    qWarning("The keyboard layout does not parse: line %lld: %s", reader.lineNumber(),
             qPrintable(reader.errorString()));
    return {};
}
