#include "lessons/pack/Install.h"

#include "core/data/Config.h"
#include "lessons/pack/Database.h"
#include "lessons/tools/Failure.h"
#include "lessons/tools/Files.h"

#include <QScopeGuard>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr std::array courseTables{"TeachingSubject", "TeachingCourse", "TeachingBook",  "TeachingSyllabus",
                                  "TeachingLesson",  "kx_lesson",      "LessonFileList"};

/// The folder of the expansion file, locked against a second installer. Each change is on the disk before the
/// next begins, so their order holds even when the power fails.
class Folder {
public:
    explicit Folder(const QString& path)
        : m_path(path)
    {
        Files::makeFolder(path);
        m_descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        check(m_descriptor >= 0 && ::flock(m_descriptor, LOCK_EX) == 0);
    }
    ~Folder() { ::close(m_descriptor); }
    Q_DISABLE_COPY_MOVE(Folder)

    void write(const QString& path, const QByteArray& content) const
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
            throw Failure(path, file.errorString());
        check(::fsync(file.handle()) == 0);
    }

    void remove(const QString& path) const
    {
        check((::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
              && ::fsync(m_descriptor) == 0);
    }

    void rename(const QString& from, const QString& to) const
    {
        check(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
              && ::fsync(m_descriptor) == 0);
    }

private:
    void check(bool succeeded) const
    {
        if (!succeeded)
            throw Failure(m_path, qt_error_string());
    }

    QString m_path;
    int m_descriptor = -1;
};

/// Makes the course's tables equal to the shipped ones, and returns whether any differed.
bool copyCourseTables(Database& user)
{
    bool changed = false;
    for (const QString table : courseTables) {
        if (!user.run(QString("SELECT EXISTS (SELECT * FROM main.%1 EXCEPT SELECT * FROM shipped.%1)"
                              "    OR EXISTS (SELECT * FROM shipped.%1 EXCEPT SELECT * FROM main.%1)")
                          .arg(table)))
            continue;
        user.run(QString("DELETE FROM main.%1").arg(table));
        user.run(QString("INSERT INTO main.%1 SELECT * FROM shipped.%1").arg(table));
        changed = true;
    }
    return changed;
}

} // namespace

QString shippedExpansionFile(const QDir& installation)
{
    return installation.filePath("obb/" + QFileInfo(Config::expansionFile()).fileName());
}

bool installCourse(const QDir& installation, const QDir& documents)
{
    const QByteArray movies = Files::read(shippedExpansionFile(installation));
    const QString target = documents.filePath(Config::expansionFile());
    const QString incoming = target + ".part";
    const Folder folder(QFileInfo(target).path());
    const auto tidy = qScopeGuard([&] { QFile::remove(incoming); });

    const bool newMovies = !Files::holds(target, movies);
    if (newMovies)
        folder.write(incoming, movies);

    // Without a user database there is nothing to bring up to date: the app will copy the shipped one.
    bool newTables = false;
    if (documents.exists(Config::dbPath)) {
        Database user(documents.absoluteFilePath(Config::dbPath));
        user.attach("shipped", Files::read(installation.filePath(Config::dbPath)));
        user.run("BEGIN IMMEDIATE");
        newTables = copyCourseTables(user);
        user.flush();
        // Two files cannot change in one step, so the old movies go before the new index comes.
        if (newMovies)
            folder.remove(target);
        user.run("COMMIT");
    }
    if (newMovies)
        folder.rename(incoming, target);
    return newMovies || newTables;
}
