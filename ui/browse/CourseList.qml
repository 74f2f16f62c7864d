import QtQuick
import Phonics.Browse
import Phonics.Theme

CourseListBase {
    Label { name: "title"; x: 4; y: -18; width: 92; height: 16; size: 12 }
    CourseEntry { name: "lessons"; courseId: 39; label: "Lessons"; picture: "input-latin-letters" }
    CourseEntry { name: "silver"; courseId: 40; label: "Silver"; picture: "blue-book"; y: 96 }
    CourseEntry { name: "gold"; courseId: 41; label: "Gold"; picture: "orange-book"; y: 192 }
}
