#pragma once

#include "ui/records/Upload.h"

class Clip;

/// The statuses behind the lesson lights: their rows in UnlockLesson, and their way to and from the service.
/// A row belongs to a class, or is a base row, which has the empty text in place of a class id.
namespace LessonStatus {

/// Whether the lesson is done for the current class.
bool isDone(Sqlite& db, const QString& lightId);
/// Stores the status for the current class, pending until the service acknowledges it; false when that fails.
bool store(const QString& lightId, bool done);

/// Sets those lights among the clip's children from their rows: a teacher's of the current class, anyone
/// else's of any class. A light without a row keeps its state. False when none has a row.
bool paint(const Clip& parent, const QStringList& lightIds);

/// Sends one light's rows of the current class, and the current user's pending marks with them.
/// The status exchanges of this device go one at a time, each once the one before has been answered.
void uploadLight(const QString& lightId);
/// Sends the rows of all classes; false, with no callback, when there are none.
bool uploadClasses(Upload::Callback finished);

/// Sends the current user's pending marks.
void sendPending();
/// Stores the current user's pending marks among the statuses again, after a sign-out took them away.
void resume();

/// Sends the pending marks, then fetches the current user's statuses into the table, but for the pending
/// ones, and calls back whether they came. It paints nothing.
void download(std::function<void(bool fetched)> finished = {});
/// Stores the statuses of a download's answer for the current user; false for an answer without any.
bool merge(const QByteArray& answer);

} // namespace LessonStatus
