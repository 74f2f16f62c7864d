pragma ComponentBehavior: Bound

import QtQuick

/// Cards that speak. When each has been heard, the child may go on.
///
/// round: {heading, cards}. The heading is a face above the cards, and may be missing.
Round {
    id: cards

    property int heard
    property Card touched
    readonly property int count: round.cards.length

    Card {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: 98
        width: Math.min(660, Math.max(150, 60 + text.length * 42))
        height: visible ? 116 : 0
        visible: cards.round.heading !== undefined
        face: cards.round.heading ?? {}
        textSize: 76
        lit: cards.soundsOf(face).includes(cards.voice.current)
        onTapped: cards.voice.say(cards.soundsOf(face))
    }

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        y: (heading.y + heading.height + next.y - height) / 2
        spacing: 18

        Repeater {
            model: cards.count

            Card {
                id: card

                required property int index

                width: Math.min(216, (690 + row.spacing) / cards.count - row.spacing)
                height: heading.visible ? 204 : face.picture || face.tile ? 270 : 170
                face: cards.round.cards[index]
                textSize: face.tile ? 170 : face.picture || cards.count > 3 ? 40 : 52
                lit: cards.touched === card && cards.soundsOf(face).includes(cards.voice.current)
                wanted: verdict === Card.Untried
                onTapped: {
                    cards.touched = card;
                    cards.heard += wanted ? 1 : 0;
                    verdict = Card.Hit;
                    cards.voice.say(cards.soundsOf(face));
                }
            }
        }
    }

    NextButton { id: next; visible: cards.heard === cards.count; onTapped: cards.activity.advance() }
}
