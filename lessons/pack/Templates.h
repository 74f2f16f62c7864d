#pragma once

#include <QDir>
#include <QMap>
#include <QSet>

/// The activity templates and their kit, with what each file needs in a movie.
class Templates {
public:
    /// What one movie needs.
    struct Selection {
        QMap<QString, QByteArray> files;
        QMap<QString, QString> assets; ///< For each address that the files mention, the place where one does.
    };

    explicit Templates(const QDir& folder);

    /// These files with every file that they name, and so on. Throws a Failure when one of them is missing.
    Selection select(const QStringList& fileNames) const;

private:
    struct File {
        QByteArray content;
        QSet<QString> names; ///< Every word of its code.
        QMap<QString, QString> assets;
    };

    void addWithNeeds(const QString& fileName, Selection& selection) const;

    QDir m_folder;
    QMap<QString, File> m_files;
};
