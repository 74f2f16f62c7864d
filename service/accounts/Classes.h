#pragma once

#include "service/Call.h"
#include "service/wire/Json.h"

namespace service {

/// The teacher's classes as the app reads them, in the order of their ids.
Json classesOf(Connection& db, Id teacher);

/// Gives the teacher those of the named classes that are not there yet.
Response submitClasses(const Call& call);

/// Lists the classes of a teacher ID, for anyone who knows it.
Response searchClasses(const Call& call);

/// Makes the student a pupil of a class.
Response linkClass(const Call& call);

} // namespace service
