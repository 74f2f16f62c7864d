import QtQuick
import Phonics.Platform
import Phonics.Theme

// LoginCardAnim_95. It rests on frame 1; over its 20 frames the card tilts away.
Clip {
    id: timeline

    readonly property int lastFrame: 20
    readonly property real progress: (currentFrame - 1) / (lastFrame - 1)

    function between(first: real, last: real): real {
        return first + (last - first) * progress;
    }

    totalFrames: lastFrame
    stops: [lastFrame]

    Tile {
        id: card

        readonly property point centre: Qt.point(160.8, 98.6)

        name: "card"
        x: timeline.between(161, 111) - centre.x * pose.scaleX
        y: timeline.between(109.4, 109.5) - centre.y
        width: 2 * centre.x
        height: 2 * centre.y
        radius: 26
        color: Theme.cream
        label: userName.text
        opacity: timeline.between(1, 0.38)
        pose.pivot: centre
        pose.rotationX: timeline.between(0, 44)
        pose.scaleX: timeline.between(1.00018, 0.689865)

        Label { id: userName; name: "txtname"; x: 16; y: 132; width: 290; height: 48; size: 26; text: "Welcome!" }
    }
    Clip {
        id: badge

        name: "loginjack"
        x: card.x + 109; y: card.y + (card.pressed ? 25 : 22)
        opacity: card.opacity
        totalFrames: 2

        Picture { name: badge.currentFrame === 1 ? "bust-in-silhouette" : "waving-hand"; size: 104 }
    }
}
