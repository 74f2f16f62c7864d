/*
 * Each template is read once and scanned for the words and the asset addresses in its code; a
 * selection then follows those words from file to file. There is no parsing of QML: a word counts
 * as a use of a template when a file of that name with ".qml" exists. A mention that is not a real
 * use thus adds a file to the movie, but a name put together at run time is not found.
 */
#include "lessons/pack/Templates.h"

#include "lessons/tools/Failure.h"
#include "lessons/tools/Files.h"

#include <QRegularExpression>

Templates::Templates(const QDir& folder)
    : m_folder(folder)
{
    static const QRegularExpression name(R"(\w+)");
    static const QRegularExpression address(R"re("(picture/[\w-]+\.svg|effect/[\w-]+\.opus)")re");
    for (const QString& fileName : folder.entryList({"*.qml"}, QDir::Files)) {
        File& file = m_files[fileName];
        file.content = Files::read(folder.filePath(fileName));
        for (int number = 1; const QString& line : QString::fromUtf8(file.content).split('\n')) {
            // The part from "//" on is dropped, so a template or picture named in such a comment
            // is not packed.
            const QString code = line.section("//", 0, 0);
            for (const QRegularExpressionMatch& match : name.globalMatch(code))
                file.names.insert(match.captured());
            // The address is captured without its quotes. A later mention replaces the place of an
            // earlier one, so the last line that has it is kept.
            for (const QRegularExpressionMatch& match : address.globalMatch(code))
                file.assets.insert(match.captured(1),
                                   QString("%1:%2").arg(folder.filePath(fileName)).arg(number));
            ++number;
        }
    }
}

Templates::Selection Templates::select(const QStringList& fileNames) const
{
    Selection selection;
    for (const QString& fileName : fileNames) {
        if (!m_files.contains(fileName))
            throw Failure(m_folder.filePath(fileName), "there is no such template");
        addWithNeeds(fileName, selection);
    }
    return selection;
}

void Templates::addWithNeeds(const QString& fileName, Selection& selection) const
{
    const auto file = m_files.find(fileName);
    // Most words are no template and end here. So does a file already selected, which lets two
    // templates name each other without endless recursion; for this the file is inserted before
    // its names are followed.
    if (file == m_files.end() || selection.files.contains(fileName))
        return;
    selection.files.insert(fileName, file->content);
    selection.assets.insert(file->assets);
    for (const QString& name : file->names)
        addWithNeeds(name + ".qml", selection);
}
