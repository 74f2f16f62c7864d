#pragma once

#include "lessons/plan/activities/Book.h"

/// Gets the child ready for the book's story: its characters, and the new tricky words that it uses.
void planMeeting(Draft& draft, const Book& book);
