/*
 * Creates the tables, indexes and view of a new database, stamps its version and adds the guest
 * account, all in one SQL text. An account joins a class through class_id, and a class belongs to
 * an account through teacher_id; personal rows point at accounts, statuses at classes. With
 * foreign keys enforced, which SQLite leaves to each connection, deleting a teacher also deletes
 * the classes and their statuses, while the pupils stay with class_id NULL. The primary keys of
 * plays, accesses, plans, point_usage and statuses also decide what counts as a repeat, because
 * the uploads insert with ON CONFLICT or OR REPLACE.
 */
#pragma once

#include "service/store/Connection.h"

namespace service {

inline constexpr Number SchemaVersion = 1;

/// The account that collects what guests send. Nobody can sign in to it.
inline constexpr Id GuestId = 0;

/// Times are seconds since 1970.
inline constexpr char Schema[] = R"(
PRAGMA user_version = 1;

CREATE TABLE accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    email TEXT UNIQUE,                              -- also the user name; in lower case
    password_hash TEXT NOT NULL,
    name TEXT NOT NULL,
    teacher_code TEXT UNIQUE COLLATE NOCASE,        -- the teacher ID; NULL for a student
    class_id INTEGER REFERENCES classes ON DELETE SET NULL,
    verified INTEGER NOT NULL,
    wants_news INTEGER NOT NULL DEFAULT 0,
    photo TEXT,
    points INTEGER NOT NULL DEFAULT 1000,
    unsettled_points INTEGER NOT NULL DEFAULT 0,    -- used on a device, but not yet uploaded as usage
    failed_sign_ins INTEGER NOT NULL DEFAULT 0,     -- no longer used: guesses are counted in memory
    locked_until INTEGER NOT NULL DEFAULT 0         -- the same
);
CREATE INDEX accounts_class ON accounts (class_id);

CREATE TABLE classes (
    id INTEGER PRIMARY KEY,
    teacher_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    name TEXT NOT NULL,
    UNIQUE (teacher_id, name)
);

-- A teacher and the pupils of all that teacher's classes form a circle, whose members see each other's names
-- and photos. A student without a class is a circle of one.
CREATE VIEW circles AS
    SELECT accounts.id AS account_id, coalesce(classes.teacher_id, accounts.id) AS circle_id
    FROM accounts LEFT JOIN classes ON classes.id = accounts.class_id;

-- Cookies and mailed links.
CREATE TABLE tokens (
    hash TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    purpose TEXT NOT NULL,
    device TEXT NOT NULL,
    issued INTEGER NOT NULL DEFAULT (unixepoch()),
    expires INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX tokens_account ON tokens (account_id);

CREATE TABLE photos (
    name TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    jpeg BLOB NOT NULL
);
CREATE INDEX photos_account ON photos (account_id);

CREATE TABLE statuses (
    class_id INTEGER NOT NULL REFERENCES classes ON DELETE CASCADE,
    light TEXT NOT NULL,
    status TEXT NOT NULL,                           -- Yes or No
    PRIMARY KEY (class_id, light)
) WITHOUT ROWID;

CREATE TABLE point_usage (
    account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    stage TEXT NOT NULL,
    points INTEGER NOT NULL,
    PRIMARY KEY (account_id, stage)
) WITHOUT ROWID;

-- Row ids are unique on one device only, and device keys are not always distinct, so a play counts as a
-- repeat only when all that was recorded about it is the same.
CREATE TABLE plays (
    account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    device TEXT NOT NULL,
    row_id INTEGER NOT NULL,
    recorded_by TEXT NOT NULL,
    lesson TEXT NOT NULL,
    location TEXT NOT NULL,
    stage TEXT NOT NULL,
    uses INTEGER NOT NULL,
    received INTEGER NOT NULL DEFAULT (unixepoch()),
    PRIMARY KEY (account_id, device, row_id, recorded_by, lesson, location)
) WITHOUT ROWID;

CREATE TABLE accesses (
    account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    device TEXT NOT NULL,
    row_id INTEGER NOT NULL,
    started TEXT NOT NULL,                          -- the device's local time
    ticks INTEGER NOT NULL,                         -- of two hours
    location TEXT NOT NULL,
    PRIMARY KEY (account_id, device, row_id, started)
) WITHOUT ROWID;

CREATE TABLE plans (
    account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    lessons TEXT NOT NULL,
    code TEXT NOT NULL,
    level TEXT NOT NULL,
    PRIMARY KEY (account_id, lessons)
) WITHOUT ROWID;

CREATE TABLE launches (
    name TEXT PRIMARY KEY,                          -- a device key or a display name
    received INTEGER NOT NULL DEFAULT (unixepoch())
) WITHOUT ROWID;

CREATE TABLE messages (
    email TEXT NOT NULL,
    text TEXT NOT NULL,
    received INTEGER NOT NULL DEFAULT (unixepoch())
);

INSERT INTO accounts (id, password_hash, name, verified) VALUES (0, '', 'Guests', 0);
)";

} // namespace service
