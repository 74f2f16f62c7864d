pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Browse
import Phonics.Menu
import Phonics.Platform

// Its first six frames are the lesson menu's sections, in their order.
Clip {
    id: host

    totalFrames: 8
    labels: ({ main: 1, mainb: 2, main2: 3, main2b: 4, main3: 5, main3b: 6, main5: 7, main9: 8 })

    LessonMenu { name: "scrollMenu"; shown: host.currentFrame - 1 }

    Frame {
        on: [1, 2, 3, 4, 5, 6]

        Clip {
            name: "topBar"
            LevelSelect { name: "level_select"; x: 116; y: 10; shown: Math.min(host.currentFrame, 6) - 1 }
        }
    }
    Frame {
        on: ["main5"]
        CourseShelf { name: "shelf"; courseId: 40 }
    }
    Frame {
        on: ["main9"]
        CourseShelf { name: "shelf"; courseId: 41 }
    }
}
