/*
 * Finds out what one lesson needs and puts its files together. The constructor gathers every text
 * in the lesson's data, selects the templates among them and keeps those texts that name a known
 * asset. `files` then reads the pictures, adds the sounds from the tracks and writes the main file
 * with the word times filled in.
 */
#include "lessons/pack/Movie.h"

#include "lessons/tools/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

QStringList textsIn(const QJsonValue& value)
{
    QStringList texts;
    if (value.isString())
        texts.append(value.toString());
    // A value of another kind converts to an empty array or object, so these loops end the
    // recursion by themselves.
    for (const QJsonValue element : value.toArray())
        texts += textsIn(element);
    for (const QJsonValue member : value.toObject())
        texts += textsIn(member);
    return texts;
}

/// The data with the times of the words added to each sentence in it.
QJsonValue timed(const QJsonValue& value, const Tracks& tracks)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue element : value.toArray())
            array.append(timed(element, tracks));
        return array;
    }
    if (!value.isObject())
        return value;

    QJsonObject object = value.toObject();
    // Members come first, so sentences at any depth are timed.
    for (QJsonValueRef member : object)
        member = timed(member, tracks);
    const QList<Span> spans = tracks.value(object.value("sound").toString()).words;
    QJsonArray words = object.value("words").toArray();
    // Times are added only if each word has its span and the words are objects. An object without
    // words fails the second test, since there is no first element.
    if (words.size() != spans.size() || !words.at(0).isObject())
        return object;
    for (qsizetype index = 0; index < words.size(); ++index) {
        QJsonObject word = words[index].toObject();
        // A start of 0.25 becomes 250.
        word.insert("start", qRound(spans[index].start * 1000));
        word.insert("end", qRound(spans[index].end * 1000));
        words[index] = word;
    }
    object.insert("words", words);
    return object;
}

/// The data is a text to be parsed, which is much faster than compiling it as code.
QByteArray mainFile(const QString& activity, const QJsonObject& data)
{
    QByteArray text = QJsonDocument(data).toJson(QJsonDocument::Compact);
    // Backslashes go first; otherwise those put before the quotes would be doubled as well.
    text.replace('\\', "\\\\").replace('\'', "\\'");
    return activity.toUtf8() + " {\n    lesson: JSON.parse('" + text + "')\n}\n";
}

} // namespace

Movie::Movie(const Lesson& lesson, const Templates& templates, Assets& assets)
    : m_lesson(lesson)
{
    QStringList texts = textsIn(lesson.data);
    static const QRegularExpression templateName(R"(^\w+\.qml$)");
    const Templates::Selection selection =
        templates.select(texts.filter(templateName) << lesson.activity + ".qml");
    m_templates = selection.files;
    // The templates' own pictures and effects join the texts, so the loop below sorts them like
    // the lesson's.
    for (const auto& [address, place] : selection.assets.asKeyValueRange()) {
        const QString name = QFileInfo(address).completeBaseName();
        texts.append(address.endsWith(".svg") ? assets.picture(name, place) : assets.effect(name, place));
    }
    // A text that names no asset is skipped, and repeated names fall together in the containers.
    for (const QString& text : std::as_const(texts)) {
        if (assets.pictures().contains(text))
            m_pictures.insert(text, assets.pictures().value(text));
        else if (assets.drawings().contains(text))
            m_drawings.insert(text, assets.drawings().value(text));
        else if (assets.sounds().contains(text))
            m_sounds.insert(text);
    }
}

QMap<QString, QByteArray> Movie::files(const Tracks& tracks) const
{
    QMap<QString, QByteArray> files = m_templates;
    // Inserted after the templates, so it would replace one of the same name.
    files.insert("main.qml", mainFile(m_lesson.activity, timed(m_lesson.data, tracks).toObject()));
    for (const auto& [address, file] : m_pictures.asKeyValueRange())
        files.insert(address, Files::read(file));
    // Drawings are already held as content, whereas pictures are read from their files only now.
    files.insert(m_drawings);
    for (const QString& address : m_sounds)
        files.insert(address, tracks.value(address).opus);
    return files;
}
