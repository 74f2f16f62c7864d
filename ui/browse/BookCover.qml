pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Browse
import Phonics.Platform
import Phonics.Theme

// Its timeline is the turn of the book. The button lies behind the book, so that the icons come first.
BookCoverBase {
    id: cover

    property string title
    readonly property rect box: Qt.rect(-205.25, -160.45, 410.5, 320.9)
    readonly property int turnSteps: 14
    readonly property real turn: -180 * (currentFrame - 1) / turnSteps

    totalFrames: turnSteps + 1
    stops: [1]
    fixedBounds: box

    // A tap during a step changes its frame but not the book, so both frames look alike.
    Clip {
        id: button

        name: "bookbut"
        x: cover.box.x; y: cover.box.y; width: cover.box.width; height: cover.box.height
        totalFrames: 2
        Accessible.role: Accessible.Button
        Accessible.name: cover.title
        Accessible.onPressAction: activate()

        Clip {
            id: light

            name: "lighttone"
            totalFrames: 6
            stops: [1, 6]

            Rectangle {
                readonly property real reach: (light.currentFrame - 1) * 1.8

                x: 5 - reach; y: 5 - reach; width: 400 + 2 * reach; height: 310 + 2 * reach
                visible: light.currentFrame > 1 && cover.currentFrame === 1
                radius: 22 + reach
                color: Theme.glow
            }
        }
    }

    Clip {
        name: "coverBook"
        x: cover.box.x
        y: cover.box.y + (button.pressed ? 3 : 0)
        totalFrames: 2
        pose.pivot: Qt.point(-cover.box.x, -cover.box.y)
        // Past the edge the other side faces us; seen from behind it would read backwards.
        pose.rotationY: cover.turn > -90 ? cover.turn : cover.turn + 180

        // A blank cover, until the picture lies over it.
        Frame {
            on: [1]
            Rectangle { x: 6; y: 6; width: 398; height: 308; radius: 22; color: Theme.cream }
        }
        Frame {
            on: [2]

            Rectangle {
                x: 5; y: 5; width: 400; height: 310; radius: 22
                color: Theme.quietInk

                Rectangle { x: 5; y: 5; width: 196; height: 300; radius: 17; color: Theme.cream }
                Rectangle { x: 204; y: 5; width: 191; height: 300; radius: 17; color: Theme.cream }
            }
        }
    }
}
