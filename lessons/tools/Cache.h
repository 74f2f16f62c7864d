#pragma once

#include <QDataStream>
#include <QIODevice>

#include <functional>

/// Gathers everything that a result depends on.
class CacheKey {
public:
    template <typename T>
    CacheKey& operator<<(const T& value)
    {
        QDataStream stream(&m_inputs, QIODevice::Append);
        stream << value;
        return *this;
    }

    QByteArray digest() const;

private:
    QByteArray m_inputs;
};

namespace Cache {

/// The result that the file keeps for that key. If it has none, or a damaged one, it is made and kept.
QByteArray fetch(const QString& file, const CacheKey& key, const std::function<QByteArray()>& make);

} // namespace Cache
