pragma ComponentBehavior: Bound
import QtQuick

// The sky and the hills behind every screen. On a screen of another shape they go on into the bars beside the
// stage, flat, so that the scene fills the screen; nothing there takes input.
Rectangle {
    id: backdrop

    // The stage that holds the root that holds this, and the window's own coordinates that it stands in.
    readonly property Item stage: parent?.parent ?? null
    readonly property real unit: stage?.scale ?? 1
    readonly property real stageRight: (stage?.x ?? 0) + width * unit

    // The hills' heights where they meet the bars, from the top of the drawing.
    readonly property var leftHills: [26, 68]
    readonly property var rightHills: [8, 46]
    readonly property var hillColours: ["#b9e6a4", "#94d782"]
    readonly property real hillsTop: 432
    readonly property Gradient sky: Gradient {
        GradientStop { position: 0; color: Theme.skyTop }
        GradientStop { position: 0.85; color: Theme.skyBottom }
    }

    width: 1024
    height: 552
    gradient: sky

    Picture {
        name: "hills"
        y: backdrop.hillsTop
        width: 1024
        height: 120
    }

    Item {
        parent: backdrop.stage?.parent ?? null
        anchors.fill: parent
        z: -1

        Rectangle {
            width: parent.width
            height: backdrop.stage?.y ?? 0
            color: Theme.skyTop
        }
        Rectangle {
            y: backdrop.stage?.y ?? 0
            width: parent.width
            height: backdrop.height * backdrop.unit
            gradient: backdrop.sky
        }
        Repeater {
            model: 2

            Item {
                id: side

                required property int index
                readonly property var heights: index === 0 ? backdrop.leftHills : backdrop.rightHills

                x: index === 0 ? 0 : backdrop.stageRight
                width: index === 0 ? backdrop.stage?.x ?? 0 : parent.width - backdrop.stageRight
                height: parent.height

                Repeater {
                    model: 2

                    Rectangle {
                        required property int index

                        y: (backdrop.stage?.y ?? 0) + (backdrop.hillsTop + side.heights[index]) * backdrop.unit
                        width: side.width
                        height: side.height - y
                        color: backdrop.hillColours[index]
                    }
                }
            }
        }
        // Below a stage that is too wide for the screen, the ground goes on.
        Rectangle {
            y: (backdrop.stage?.y ?? 0) + backdrop.height * backdrop.unit
            width: parent.width
            height: parent.height - y
            color: backdrop.hillColours[1]
        }
    }
}
