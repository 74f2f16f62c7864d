#pragma once

#include <QDir>
#include <QMap>
#include <QSet>

/// The activity templates and their kit, with what each file needs in a movie.
class Templates {
public:
    /// What a movie needs for one activity.
    struct Selection {
        QMap<QString, QByteArray> files;
        QMap<QString, QString> assets; ///< For each address that the files mention, the place where one does.
    };

    explicit Templates(const QDir& folder);

    /// The template with every file that it names, and so on. Throws a Failure when there is no such template.
    Selection select(const QString& activity) const;

private:
    struct File {
        QByteArray content;
        QSet<QString> names; ///< The words and quoted file names of its code.
        QMap<QString, QString> assets;
    };

    void addWithNeeds(const QString& fileName, Selection& selection) const;

    QDir m_folder;
    QMap<QString, File> m_files;
};
