pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Account
import Phonics.Platform

// loginCardLogin_79. Face 1 is the sign-in form, face 2 the contact form.
AccountCard {
    id: card

    width: 400
    height: currentFrame === 1 ? form.room : 412
    totalFrames: 2
    mainButton: currentFrame === 1 ? "btnLogin" : ""

    CardGround { heading: card.currentFrame === 1 ? "Sign In" : "Contact us" }

    SignInForm { id: form; visible: card.currentFrame === 1 }
    Frame {
        on: [2]
        ContactForm {}
    }
}
