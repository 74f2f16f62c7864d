pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Platform

// Face 1 is empty, face 2 holds a class name.
Clip {
    id: row

    width: 330
    height: 44
    solid: false
    totalFrames: 2

    Frame {
        on: [2]
        EntryField { name: "classname"; width: row.width; placeholder: "Class Name" }
    }
}
