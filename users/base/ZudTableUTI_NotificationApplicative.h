// The users base's stored forms of application notifications (the shared stored records,
// their layout before 8.0.6 kept enciphered as read), of their targets and contexts, and of
// the sender accounts and sender information.
#pragma once

#include <cstdint>

#include "users/base/TableUTI_CompteExpediteur.h"
#include "users/base/TableUTI_NotificationApplicative.h"
#include "users/base/ZudTableUTI.h"

namespace qv {

struct TypeZudCibleNotificationApplicative {
  uint32_t Ident = 0;
  uint32_t IdentNotificationApplicative = 0;
  uint32_t IdentUtilisateur = 0;
  bool Lu = false;
};
QV_ENREGISTREMENT(TypeZudCibleNotificationApplicative, Ident, IdentNotificationApplicative, IdentUtilisateur, Lu)

struct TypeZudContexteNotificationApplicative {
  uint32_t Ident = 0;
  uint32_t IdentNotificationApplicative = 0;
  uint8_t GenreContexte = 0;
  uint32_t IdentContexte = 0;
  TypeOctets Info;
};
QV_ENREGISTREMENT(TypeZudContexteNotificationApplicative, Ident, IdentNotificationApplicative, GenreContexte,
                  IdentContexte, Info)

struct TypeZudCompteExpediteur {
  uint32_t Ident = 0;
  TypeLoginChiffre Nom;
  TypeZudChaineChiffree Adresse;
  TypeZudChaineChiffree CleRecuperation;
  bool EstPartage = false;
};
QV_ENREGISTREMENT(TypeZudCompteExpediteur, Ident, Nom, Adresse, CleRecuperation, EstPartage)

struct TypeZudInformationsExpediteur {
  uint32_t Ident = 0;
  uint32_t IdentUtilisateur = 0;
  TypeZudChaineChiffree AdresseReponse;
  uint32_t IdentCompteExpediteur = 0;
  bool TousEnCopieCachee = false;
  bool EnvoyerSurLeServeur = false;
  bool Utilise = false;
  bool AUneQuestionSecrete = false;
  uint32_t IdentServeurDonnees = 0;
  uint8_t GenreUtilisateur = 0;
};
QV_ENREGISTREMENT(TypeZudInformationsExpediteur, Ident, IdentUtilisateur, AdresseReponse, IdentCompteExpediteur,
                  TousEnCopieCachee, EnvoyerSurLeServeur, Utilise, AUneQuestionSecrete, IdentServeurDonnees,
                  GenreUtilisateur)

class TZudNotificationApplicativeUTI
    : public TZudXiBaseUtilisateursType<TypeNotificationApplicativeCP, TypeZudNotificationApplicative> {
  QV_CLASSE(TZudNotificationApplicativeUTI, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudNotificationApplicative& AZud,
                      TypeNotificationApplicativeCP& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeNotificationApplicativeCP& AArticle,
                      TypeZudNotificationApplicative& AZud) override;
};

class TZudNotificationApplicativeUTIAvant_8_0_6
    : public TZudXiBaseUtilisateursTypeAncien<TypeNotificationApplicativeCP, TypeZudNotificationApplicativeAvant_8_0_6> {
  QV_CLASSE(TZudNotificationApplicativeUTIAvant_8_0_6, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursTypeAncien::TZudXiBaseUtilisateursTypeAncien;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudNotificationApplicativeAvant_8_0_6& AZud,
                      TypeNotificationApplicativeCP& AArticle) override;
};

class TZudCibleNotificationApplicative
    : public TZudXiBaseUtilisateursType<TypeCibleNotificationApplicative, TypeZudCibleNotificationApplicative> {
  QV_CLASSE(TZudCibleNotificationApplicative, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudCibleNotificationApplicative& AZud,
                      TypeCibleNotificationApplicative& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeCibleNotificationApplicative& AArticle,
                      TypeZudCibleNotificationApplicative& AZud) override;
};

class TZudContexteNotificationApplicative
    : public TZudXiBaseUtilisateursType<TypeContexteNotificationApplicative, TypeZudContexteNotificationApplicative> {
  QV_CLASSE(TZudContexteNotificationApplicative, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudContexteNotificationApplicative& AZud,
                      TypeContexteNotificationApplicative& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeContexteNotificationApplicative& AArticle,
                      TypeZudContexteNotificationApplicative& AZud) override;
};

class TZudCompteExpediteur : public TZudXiBaseUtilisateursType<TypeCompteExpediteur, TypeZudCompteExpediteur> {
  QV_CLASSE(TZudCompteExpediteur, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudCompteExpediteur& AZud, TypeCompteExpediteur& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeCompteExpediteur& AArticle, TypeZudCompteExpediteur& AZud) override;
};

class TZudInformationsExpediteur
    : public TZudXiBaseUtilisateursType<TypeInformationsExpediteur, TypeZudInformationsExpediteur> {
  QV_CLASSE(TZudInformationsExpediteur, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudInformationsExpediteur& AZud,
                      TypeInformationsExpediteur& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeInformationsExpediteur& AArticle,
                      TypeZudInformationsExpediteur& AZud) override;
};

// The planning bases register the shared table under the same stored name with another class.
QV_INSTANCIATEUR_UTI(NotificationApplicativeUTI)
QV_INSTANCIATEUR_UTI(CibleNotificationApplicative)
QV_INSTANCIATEUR_UTI(ContexteNotificationApplicative)
QV_INSTANCIATEUR_UTI(CompteExpediteur)
QV_INSTANCIATEUR_UTI(InformationsExpediteur)

}  // namespace qv
