#include "core/base/vocabulary/Messagerie.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Type_MediaLettreEnvoyee;

TEST(Messagerie, MediaLettreEnvoyee) {
  const TypeMediaLettreEnvoyee LTous{MLE_Lettre, MLE_Courriel, MLE_Maileva, MLE_PDF};
  struct Cas {
    TypeMediaLettreEnvoyee Media;
    bool Courrier, Email, Maileva, PDF;
    const char* Attendu;
  };
  for (const Cas& C : {Cas{{MLE_Lettre, MLE_Courriel}, true, true, true, true, "Courrier et e-mail"},
                       Cas{LTous, true, true, false, true, "Courrier et PDF et e-mail"},
                       Cas{LTous, true, true, true, true, "Courrier et PDF et e-mail et Maileva"},
                       Cas{{MLE_Maileva, MLE_Lettre}, false, false, true, false, "Maileva"},
                       Cas{{}, true, true, true, true, ""}, Cas{LTous, false, false, false, false, ""}})
    EXPECT_EQ(TUtilitaireMediaLettreEnvoyee::StrMediaLettreEnvoyee(C.Media, C.Courrier, C.Email, C.Maileva, C.PDF), C.Attendu);
}

TEST(Messagerie, Textes) {
  EXPECT_EQ(CanalNotificationEnChaine(CN_PushMobile), "Push mobile");
  EXPECT_EQ(CanalNotificationEnChaine(static_cast<TypeCanalNotification>(3)), "Indéfini");
  EXPECT_EQ(GenreNotificationEnChaine(GN_ModifCours), "ModificationCours");
  EXPECT_EQ(GenreNotificationEnSuffixe(GN_ModeleDocument), ".modeledoc");
  EXPECT_EQ(GenreNotificationEnSuffixe(static_cast<TypeGenreNotification>(7)), "");
  EXPECT_EQ(GenreDestinataireLettreTypeEnChaine(GDLT_MaitreDeStage), GenreDestinataireLettreTypeEnChaine(GDLT_Tuteur));
  EXPECT_EQ(GenreElementAPubliposterEnChaine(GLT_DispenseEleve), "Dispense Etudiant");
  TypeOptionsVisibiliteMessage LVisibilite;
  LVisibilite.Inclure(OVM_Client);
  LVisibilite.Inclure(OVM_Etudiants);
  EXPECT_EQ(OptionsVisibiliteMessageEnChaine(LVisibilite), "Étudiants, Client");
  EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(LVisibilite), 3u);
}

}  // namespace
}  // namespace qv
