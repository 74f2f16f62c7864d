pragma ComponentBehavior: Bound

import QtQuick

/// Pick the right card, or all the right cards, to go with a clue.
///
/// round: {clue, aside, choices}. A choice is a face that may be `right`; a face may have a `solved` text. The
/// aside, if any, is a tile beside the clue.
Round {
    id: pick

    property int found
    readonly property int needed: round.choices.filter(choice => choice.right).length
    readonly property int rows: round.choices.length > 4 ? 2 : 1

    function choose(card) {
        if (card.verdict === Card.Hit) {
            voice.say(soundsOf(card.face));
        } else if (!card.face.right) {
            card.verdict = Card.Miss;
            card.refuse();
            miss(soundsOf(card.face));
        } else {
            card.verdict = Card.Hit;
            if (++found < needed)
                hit(soundsOf(card.face));
            else
                win(soundsOf(card.face));
        }
    }

    Card {
        id: clue
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        width: face.tile ? 160 : face.picture ? 230 : 340
        height: face.picture && !face.tile ? 200 : 140
        face: pick.heardOr(pick.round.clue)
        text: (pick.found === pick.needed ? face.solved : undefined) ?? face.text ?? ""
        textSize: face.picture ? 36 : face.tile ? 92 : 60
        lit: pick.isSpoken(face)
        onTapped: pick.voice.say(pick.soundsOf(face))
    }
    Card {
        x: clue.x - width - 24
        y: clue.y + (clue.height - height) / 2
        width: 130
        height: 130
        visible: pick.round.aside !== undefined
        face: pick.round.aside ?? {}
        textSize: 84
        lit: pick.isSpoken(face)
        onTapped: pick.voice.say(pick.soundsOf(face))
    }

    Grid {
        id: grid

        readonly property real room: pick.height - clue.y - clue.height

        anchors.horizontalCenter: parent.horizontalCenter
        y: pick.height - (room + height) / 2
        columns: Math.ceil(pick.round.choices.length / pick.rows)
        spacing: 18

        Repeater {
            model: pick.round.choices.length

            Card {
                id: card

                required property int index

                width: Math.min(face.tile ? 140 : 210, (690 + grid.spacing) / grid.columns - grid.spacing)
                height: pick.rows > 1 ? 116 : face.picture ? Math.min(250, grid.room - 56) : 140
                face: pick.round.choices[index]
                text: (verdict === Card.Hit ? face.solved : undefined) ?? face.text ?? ""
                textSize: face.picture ? 38 : face.tile ? 78 : 48
                lit: verdict === Card.Untried && face.picture !== undefined && pick.isSpoken(face)
                wanted: face.right === true && verdict === Card.Untried
                choice: verdict !== Card.Hit
                misses: pick.misses
                onTapped: pick.choose(card)
            }
        }
    }
}
