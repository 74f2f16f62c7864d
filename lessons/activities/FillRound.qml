pragma ComponentBehavior: Bound

import QtQuick

/// Fill the empty places of a word or a sentence, in order, from the tiles below it.
///
/// round: {clue, slots: [{text, turn, tricky, sound}], tiles, answers, says, sentence}. A slot fills with the answer
/// of its turn, or is given when it has none. A given tricky word wears a heart, as on its card, and says itself
/// when tapped. A sentence has a timed word for each slot.
Round {
    id: fill

    property int turn
    readonly property int textSize: round.sentence ? 34 : 58

    function place(tile) {
        if (tile.text !== round.answers[turn]) {
            tile.refuse();
            miss(soundsOf(tile.face));
            return;
        }
        tile.used = true;
        if (++turn < round.answers.length)
            hit(soundsOf(tile.face));
        else
            win(round.says);
    }

    function isBeingRead(index) {
        const word = round.sentence?.words[index];
        return word !== undefined && isSpoken(round.sentence) && voice.position >= word.start && voice.position < word.end;
    }

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        width: face.scene ? 288 : 210
        height: 170
        face: fill.heardOr(fill.round.clue)
        onTapped: fill.voice.say(fill.soundsOf(face))

        Picture { x: 8; y: 8; width: 272; height: 154; source: fill.round.clue.scene ?? "" }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 298
        spacing: 6
        scale: Math.min(1, 704 / implicitWidth)

        Repeater {
            model: fill.round.slots.length

            Rectangle {
                id: slot

                required property int index
                readonly property var face: fill.round.slots[index]
                readonly property var turn: face.turn
                readonly property bool given: turn === undefined
                readonly property bool filled: given || turn < fill.turn
                readonly property bool tricky: given && (face.tricky ?? false)

                width: tricky ? Math.max(64, label.implicitWidth + 8)
                       : given ? label.implicitWidth + 8 : Math.max(76, label.implicitWidth + 24)
                height: 88
                radius: 16
                color: fill.isBeingRead(index) ? fill.look.sun : given ? "transparent" : "white"
                border.width: given ? 0 : turn === fill.turn ? 5 : 3
                border.color: filled ? fill.look.green : turn === fill.turn ? fill.look.blue : fill.look.sand

                Label {
                    id: label
                    anchors.centerIn: parent
                    size: fill.textSize
                    marked: fill.round.slots[slot.index].text
                    visible: slot.filled
                    scale: slot.filled ? 1 : 0.3

                    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
                }
                Tappable {
                    anchors.fill: parent
                    visible: slot.tricky
                    name: slot.face.text
                    onTapped: fill.voice.say(fill.soundsOf(slot.face))
                }
                Picture {
                    x: (slot.width - size) / 2
                    y: -size / 2
                    size: 26
                    source: slot.tricky ? "picture/icon-tricky.svg" : ""
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 424
        spacing: 12
        scale: Math.min(1, 704 / implicitWidth)

        Repeater {
            model: fill.round.tiles.length

            Card {
                id: tile

                required property int index
                property bool used

                width: Math.max(84, 26 + text.length * textSize * 0.56)
                height: 92
                face: fill.round.tiles[index]
                textSize: fill.textSize
                enabled: !used
                opacity: used ? 0 : 1
                wanted: text === fill.round.answers[fill.turn]
                choice: true
                misses: fill.misses
                onTapped: fill.place(tile)
            }
        }
    }
}
