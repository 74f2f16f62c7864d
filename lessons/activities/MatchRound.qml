pragma ComponentBehavior: Bound

import QtQuick

/// Join each upper card to its partner below, by tapping both or by drawing from one to the other.
///
/// round: {cards: [face with `pair`], says}. The first half of the cards are the upper row; `says` is by pair.
Round {
    id: match

    readonly property int pairs: round.cards.length / 2
    property Card held
    property var links: []

    function choose(card) {
        if (card.verdict === Card.Hit)
            return;
        if (!held || held.y === card.y) {
            held = card;
            voice.say(soundsOf(card.face));
        } else if (held.face.pair === card.face.pair) {
            link(held, card);
        } else {
            card.refuse();
            miss([]);
        }
    }

    function link(one, other) {
        const [upper, lower] = one.y < other.y ? [one, other] : [other, one];
        held = null;
        upper.verdict = Card.Hit;
        lower.verdict = Card.Hit;
        links = links.concat({ x: upper.x + upper.width / 2, y: upper.y + upper.height, dx: lower.x - upper.x, dy: lower.y - upper.y - upper.height });
        if (links.length < pairs)
            hit(round.says[one.face.pair]);
        else
            win(round.says[one.face.pair]);
    }

    Repeater {
        model: match.links

        Rectangle {
            required property var modelData

            x: modelData.x
            y: modelData.y - height / 2
            width: Math.hypot(modelData.dx, modelData.dy)
            height: 6
            radius: 3
            color: match.look.green
            transformOrigin: Item.Left
            rotation: Math.atan2(modelData.dy, modelData.dx) * 180 / Math.PI
        }
    }

    Item {
        id: table
        anchors.fill: parent

        Repeater {
            model: match.round.cards.length

            Card {
                id: card

                required property int index

                x: (match.width - match.pairs * 228 + 18) / 2 + index % match.pairs * 228
                y: index < match.pairs ? 108 : 412
                width: 210
                height: index < match.pairs ? 184 : 108
                face: match.round.cards[index]
                textSize: face.tile ? height * 0.66 : 46
                lit: match.held === card
                wanted: verdict === Card.Untried && !lit && (!match.held || match.held.face.pair === face.pair)
                choice: verdict === Card.Untried && match.held !== null && match.held.y !== y
                misses: match.misses
                onTapped: match.choose(card)
                onReleased: mouse => {
                    const other = table.childAt(x + mouse.x, y + mouse.y) as Card;
                    if (other && other.y !== y && verdict === Card.Untried) {
                        match.held = card;
                        match.choose(other);
                    }
                }
            }
        }
    }
}
