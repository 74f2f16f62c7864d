/*
 * Runs one exchange at a time: push starts or queues it, and the callback that start hands out
 * begins the next in order of arrival.
 */
#include "ui/records/InTurn.h"

#include <algorithm>

void InTurn::push(const QString& key, Exchange exchange)
{
    if (m_out && m_current.expired()) {
        m_out = false;
        m_waiting.clear();
    }
    if (!m_out)
        return start(std::move(exchange));
    if (key.isEmpty() || std::ranges::none_of(m_waiting, [&](const Waiting& w) { return w.key == key; }))
        m_waiting.append({key, std::move(exchange)});
}

void InTurn::start(Exchange exchange)
{
    m_out = true;
    auto turn = std::make_shared<bool>(false);
    m_current = turn;
    exchange([this, turn] {
        // A repeated call finds its own flag set and returns, so it cannot end the turn of the
        // exchange that followed.
        if (std::exchange(*turn, true))
            return;
        m_out = false;
        m_current.reset();
        if (!m_waiting.isEmpty())
            start(m_waiting.takeFirst().exchange);
    });
}
