#pragma once

#include <QStringList>

#include <optional>

/// The content packages, and the buttons that the package chooser puts on the root for them.
namespace Packages {

inline constexpr auto exitButtonName = "Exit Button";
inline constexpr auto exitConfirmationName = "Exit Confirmation";

/// The packages that this app offers, in order. Each name is also that of its button.
const QStringList& list();

/// The package's row in TeachingSubject.
std::optional<qint64> subjectOf(const QString& package);
QString labelOf(const QString& package);

/// Takes the package buttons, the exit button and its confirmations off the root.
void removeButtons();

} // namespace Packages
