import QtQuick
import Phonics.Account
import Phonics.Platform
import Phonics.Theme

// The account photo. Code adds the photos to `bgbg2`, and the camera's preview just above `bgbg`.
UserPhotoBase {
    id: photo

    width: 160
    height: 160

    Rectangle {
        anchors.fill: parent
        color: Theme.tints[3]

        Picture { anchors.centerIn: parent; name: "bust-in-silhouette"; size: 104 }
    }
    Clip { name: "bgbg2"; anchors.fill: parent; clip: true; opacity: 0 }
    Clip {
        name: "bgbg"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.ink }
        Caption { anchors.fill: parent; text: "Starting\nthe camera…"; color: Theme.white; font.bold: false }
    }

    // In the card's colour, to round the picture's corners.
    Rectangle {
        anchors { fill: parent; margins: -10 }
        z: 1
        radius: 29
        color: "transparent"
        border { width: 11; color: Theme.cream }
    }

    Tile {
        id: shutter

        name: "snappic"
        x: 54; y: 118; z: 1; width: 52; height: 52
        radius: 26
        touchMargin: 6
        label: "Take the photo"
        visible: false

        Rectangle { anchors { fill: parent; margins: 6 } radius: 20; color: Theme.red }
    }
    Clip {
        name: "addpic"
        x: 124; y: 122; z: 1

        Tile {
            name: "photobut"
            width: 48; height: 48
            radius: 24
            touchMargin: 8
            enabled: photo.hasCamera
            color: enabled ? Theme.white : Theme.unavailable
            label: !enabled ? "No camera" : shutter.visible ? "Close the camera" : "Open the camera"

            Picture { x: 8; y: 5; name: "camera"; size: 32; opacity: photo.hasCamera ? 1 : 0.45; visible: !shutter.visible }
            Glyph { anchors.centerIn: parent; kind: "cross"; visible: shutter.visible }
            Rectangle {
                anchors.centerIn: parent
                width: 38; height: 3
                rotation: -45
                color: Theme.quietInk
                visible: !photo.hasCamera
            }
        }
    }
}
