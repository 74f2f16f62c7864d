pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Theme

// A ring of fading dots that turns for as long as it exists.
Item {
    id: spinner

    readonly property int dots: 8

    width: 30
    height: 30

    RotationAnimation on rotation {
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
    }

    Repeater {
        model: spinner.dots

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / spinner.dots

            x: (spinner.width - width) / 2 * (1 + Math.cos(angle))
            y: (spinner.height - height) / 2 * (1 + Math.sin(angle))
            width: 6
            height: 6
            radius: 3
            color: Theme.blue
            opacity: (index + 1) / spinner.dots
        }
    }
}
