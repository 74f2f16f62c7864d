import QtQuick
import Phonics.Theme

// The labelled buttons of the account cards and the start screen, by `kind`.
Button {
    required property string kind
    readonly property var look: ({
        SignIn_769: ["SIGN IN", Theme.blue],
        Register_770: ["REGISTER", Theme.green],
        SignOutBut_775: ["SIGN OUT", Theme.blue],
        SignIncopy_777: ["YES", Theme.red],
        Registercopy_778: ["NO", Theme.blue],
        SignInBut_81: ["SIGN IN", Theme.blue],
        SignInButcopy_90: ["SUBMIT", Theme.blue],
        ButNext_8: ["NEXT", Theme.green],
        RegisterBut_72: ["REGISTER", Theme.green],
        SkipButton_31: ["SKIP", Theme.quietInk],
        Symbol222_4: ["SIGN IN", Theme.blue],
        Symbol223_5: ["REGISTER", Theme.green]
    })[kind]

    label: look[0]
    color: look[1]
}
