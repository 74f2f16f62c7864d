pragma ComponentBehavior: Bound

import QtQuick

/// A pencil shows how a letter is written, then the child traces it, stroke by stroke.
///
/// round: {dots: [x, y, ...], ends, rules, baseLine, shown, word, says}. The dots lie close together along the strokes, and
/// `ends` holds the index after each stroke's last dot. `rules` are the heights of the writing lines.
Round {
    id: trace

    /// How far from the line a finger may stray, and how near it must come where the line turns back.
    readonly property int reach: 44
    readonly property int grip: 22
    readonly property int count: round.dots.length / 2
    property int inked
    property real demonstrated
    readonly property int strokeEnd: round.ends.find(end => end > inked) ?? count
    /// The way that the finger has to go next. The tests follow it.
    readonly property var wantedPath: round.dots.slice(2 * inked, 2 * strokeEnd)

    function dot(index) {
        const known = Math.min(Math.floor(index), count - 1);
        return Qt.point(round.dots[2 * known], round.dots[2 * known + 1]);
    }

    function follow(finger) {
        const distance = index => Math.hypot(dot(index).x - finger.x, dot(index).y - finger.y);
        if (inked === count || distance(inked) > 2 * reach)
            return;
        let last = inked;
        while (last + 1 < strokeEnd && (distance(last + 1) < grip || distance(last + 1) < distance(last)))
            ++last;
        if (distance(last) > reach)
            return;

        const stroke = strokeEnd;
        inked = last + 1 === stroke ? stroke : last;
        pad.drawing = inked < stroke;
        if (inked === count)
            win(round.says);
        else if (inked === stroke)
            hit([]);
    }

    NumberAnimation on demonstrated {
        id: demonstration
        running: trace.round.shown
        from: 0
        to: trace.count
        duration: 900 + trace.count * 28
        easing.type: Easing.InOutSine
    }

    Item {
        x: 24
        y: 96
        width: 500
        height: 440

        Plate {}
    }
    Repeater {
        model: trace.round.rules

        Rectangle {
            required property real modelData
            readonly property bool base: modelData === trace.round.baseLine

            x: 40
            y: modelData - height / 2
            width: 468
            height: base ? 4 : 2
            color: base ? trace.look.quiet : trace.look.sand
        }
    }
    Repeater {
        model: trace.count

        Rectangle {
            required property int index
            readonly property bool written: index < (demonstration.running ? trace.demonstrated : trace.inked)

            x: trace.dot(index).x - radius
            y: trace.dot(index).y - radius
            z: written ? 1 : 0
            width: 2 * radius
            height: 2 * radius
            radius: 15
            color: !written ? Qt.darker(trace.look.sky, 1.1) : trace.inked === trace.count ? trace.look.green : trace.look.blue
        }
    }

    // The arrow shows where to go on, and which way.
    Rectangle {
        readonly property point here: trace.dot(trace.inked)
        readonly property point ahead: trace.dot(Math.min(trace.inked + 3, trace.strokeEnd - 1))

        x: here.x - radius
        y: here.y - radius
        z: 2
        width: 2 * radius
        height: 2 * radius
        radius: 22
        color: trace.look.green
        visible: !demonstration.running && trace.inked < trace.count
        rotation: Math.atan2(ahead.y - here.y, ahead.x - here.x) * 180 / Math.PI

        Picture { x: 8; y: 8; size: 28; source: "picture/icon-next.svg"; visible: trace.inked + 1 < trace.strokeEnd }
    }
    Picture {
        x: trace.dot(trace.demonstrated).x - 6
        y: trace.dot(trace.demonstrated).y - size + 6
        z: 2
        size: 84
        visible: demonstration.running
        source: "picture/pencil.svg"
    }

    MouseArea {
        id: pad

        /// Off between the end of a stroke and the next press, because each stroke starts with the finger lifted.
        property bool drawing

        anchors.fill: parent
        onPressed: mouse => {
            demonstration.stop();
            drawing = true;
            trace.follow(mouse);
        }
        // A finger that comes down again quickly must keep its hold.
        onDoubleClicked: mouse => mouse.accepted = true
        onPositionChanged: mouse => { if (drawing) trace.follow(mouse); }
    }

    Card {
        x: 542
        y: 130
        width: 176
        height: 210
        face: trace.round.word
        textSize: 34
        lit: trace.isSpoken(face)
        onTapped: trace.voice.say(trace.round.says)
    }
    RoundButton {
        x: 590
        y: 390
        width: 80
        name: "Show me"
        picture: "picture/pencil.svg"
        onTapped: demonstration.restart()
    }
}
