-- The shipped database, res/t.sqlite. phonics-pack creates it from this file and adds the rows that follow
-- from the course: the catalogue below the subjects, LessonFileList and the base rows of UnlockLesson.

-- The catalogue. The app only reads it.

CREATE TABLE TeachingSubject (
    id INTEGER PRIMARY KEY,
    grades TEXT,
    package TEXT,
    title_en TEXT,
    title_jt TEXT,
    title_ft TEXT
);

CREATE TABLE TeachingCourse (
    id INTEGER PRIMARY KEY,
    grade INTEGER,              -- shown only when above 0
    package TEXT,
    title_en TEXT,
    title_jt TEXT,
    title_ft TEXT,
    description TEXT,
    icon TEXT,
    status INTEGER,             -- shown only when 1
    subjectid INTEGER,
    sortno INTEGER
);
CREATE INDEX TeachingCourse_subject ON TeachingCourse (subjectid, sortno);

CREATE TABLE TeachingBook (
    id INTEGER PRIMARY KEY,
    courseid INTEGER,
    title TEXT,
    description TEXT,
    icon TEXT,                  -- under res/book/
    book TEXT,
    sortno INTEGER
);
CREATE INDEX TeachingBook_course ON TeachingBook (courseid, sortno);

CREATE TABLE TeachingSyllabus (
    id INTEGER PRIMARY KEY,
    bookid INTEGER,
    icon TEXT,                  -- under res/book/
    description TEXT,
    title TEXT,                 -- ends in the syllabus's number
    sortno INTEGER
);
CREATE INDEX TeachingSyllabus_book ON TeachingSyllabus (bookid, sortno);

CREATE TABLE TeachingLesson (
    id INTEGER PRIMARY KEY,
    description TEXT,
    label TEXT,                 -- the group it is listed under
    type TEXT,                  -- INTRO, LESSON or TEST
    kxLessonID INTEGER,
    uPlintLessonID INTEGER,
    syllabusid INTEGER,
    status INTEGER,             -- shown only when 1 or 3
    sortno INTEGER
);
CREATE INDEX TeachingLesson_syllabus ON TeachingLesson (syllabusid, type, sortno);

CREATE TABLE kx_lesson (
    id INTEGER PRIMARY KEY,
    lesson_file TEXT,           -- a name in LessonFileList
    lesson_guide TEXT,
    lesson_guide_jt TEXT,
    lesson_guide_ft TEXT,
    lesson_icon TEXT,           -- under res/icon/
    code TEXT,
    plevel INTEGER
);

-- Where each movie lies in the expansion file.
CREATE TABLE LessonFileList (
    name TEXT,
    "begin" INTEGER,
    size INTEGER
);
CREATE INDEX LessonFileList_name ON LessonFileList (name);

-- The user's data. The service acknowledges rows by id, so AUTOINCREMENT keeps a late answer from naming a
-- newer row.

CREATE TABLE UserInfo (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    username TEXT,
    point INTEGER,
    sub_point INTEGER,          -- used since the last settlement; NULL counts as 0
    fb_info TEXT,
    fb_userid TEXT,
    fb_name TEXT,               -- the display name
    userpic TEXT,
    account_type TEXT,
    teacher_id TEXT,
    studenttype TEXT
);

CREATE TABLE UserLoginInfo (
    username TEXT,              -- the device key or a display name
    status INTEGER              -- 1 once its first launch was reported
);

CREATE TABLE UserLoginAccessInfo (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    username TEXT,
    starttime TEXT,
    endtime TEXT,               -- a count of two-hour ticks
    location TEXT,
    status INTEGER              -- 1 once uploaded
);

CREATE TABLE class (
    classid INTEGER,
    schoolid INTEGER,
    classname TEXT,
    teacherid INTEGER,
    status INTEGER
);

CREATE TABLE student (
    userId INTEGER,
    username TEXT,
    schoolid INTEGER,
    classid INTEGER,
    status INTEGER,
    userphoto TEXT
);
CREATE INDEX student_user ON student (userId);

CREATE TABLE ArrangeLesson (
    username TEXT,
    lessonid TEXT,
    UNIQUE (username, lessonid)
);

CREATE TABLE UnlockLesson (
    lessonid TEXT,              -- a lesson light id
    teachingstatus TEXT,        -- a class id, or empty in a base row
    lessonstatus TEXT           -- Yes or No
);
CREATE INDEX UnlockLesson_light ON UnlockLesson (lessonid, teachingstatus);

CREATE TABLE ResultRecord (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    stagename TEXT,
    timeuse INTEGER,
    username TEXT,
    process TEXT,               -- the lesson's record name
    location TEXT,
    comid TEXT,
    status INTEGER              -- 1 once uploaded
);
CREATE INDEX ResultRecord_status ON ResultRecord (status);

CREATE TABLE kx_class_plans (
    class_id INTEGER,
    code TEXT,
    plevel INTEGER,
    lesson_ids TEXT,
    username TEXT,
    status INTEGER              -- 1 once uploaded
);
CREATE INDEX kx_class_plans_user ON kx_class_plans (username, lesson_ids);

CREATE TABLE UserResult (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    username TEXT,
    bookid INTEGER,
    lessonid INTEGER
);
CREATE INDEX UserResult_book ON UserResult (username, bookid);
CREATE INDEX UserResult_lesson ON UserResult (username, lessonid);

CREATE TABLE AdvertisementBar (
    picture TEXT,
    link TEXT,
    time TEXT
);

INSERT INTO UserInfo (username, point) VALUES ('Press Here', 1000);

INSERT INTO TeachingSubject (id, grades, package, title_en, title_jt, title_ft) VALUES
    (37, '1,2,3', 'DORV Classic', 'English Phonics (Classic)', '英语自然拼读（经典）', '英語自然拼讀（經典）'),
    (38, '1,2,3', 'DORV Literature', 'Literature', '文学', '文學'),
    (47, '1,2,3', 'Larkspan', 'Larkspan', 'Larkspan', 'Larkspan'),
    (48, '1', 'Prebronze', 'Prebronze', '预备级', '預備級'),
    (49, '1,2,3', 'Mathematics', 'Mathematics', '数学', '數學'),
    (50, '1,2,3', 'Science', 'Phonics', '自然拼读', '自然拼讀'),
    (51, '1,2,3', 'Moral', 'Moral', '品德', '品德'),
    (54, '1,2,3', 'Chinese', 'Chinese', '中文', '中文');
