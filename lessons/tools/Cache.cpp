/*
 * Keeps results in files and makes one anew only when its file is absent or does not match.
 * Changed inputs and a damaged result both show in the digest at the start of the entry.
 */
#include "lessons/tools/Cache.h"

#include "lessons/tools/Files.h"

#include <QCryptographicHash>
#include <QFile>

QByteArray CacheKey::digest() const
{
    return QCryptographicHash::hash(m_inputs, QCryptographicHash::Sha1);
}

QByteArray Cache::fetch(const QString& file, const CacheKey& key, const std::function<QByteArray()>& make)
{
    // An entry starts with a digest of both its key and its result.
    const QByteArray inputs = key.digest();
    const auto stamp = [&](const QByteArray& result) { return (CacheKey() << inputs << result).digest(); };
    if (QFile::exists(file)) {
        const QByteArray entry = Files::read(file);
        // Both digests are SHA-1 and equally long, so the result starts at inputs.size().
        if (QByteArray result = entry.mid(inputs.size()); entry.startsWith(stamp(result)))
            return result;
    }
    QByteArray result = make();
    Files::write(file, stamp(result) + result);
    return result;
}
