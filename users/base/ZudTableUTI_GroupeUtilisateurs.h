// The stored forms of the user groups: the current one and the five older layouts still
// read, with the instancier that chooses among them by the version being read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "users/base/TableUTI_GroupeUtilisateurs.h"
#include "users/base/ZudTableUTI.h"

namespace qv {

// Booleans are stored as bytes and read as "not zero".
struct TypeZudGroupeUtilisateurs {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  std::array<uint8_t, 2> ConnexionAutorisee{};
  std::array<TypeOctets, 2> Droits;
  uint8_t DeconnexionAuto = 0;
  uint32_t DelaiDeconnexion = 0;
  uint8_t OrigineCreation = 0;
};
QV_ENREGISTREMENT(TypeZudGroupeUtilisateurs, Ident, Nom, Autorisations, ConnexionAutorisee, Droits, DeconnexionAuto,
                  DelaiDeconnexion, OrigineCreation)

struct TypeZudGroupeUtilisateursAvant_3_0_1 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  TypeOctets Droits;
  uint8_t DeconnexionAuto = 0;
  uint32_t DelaiDeconnexion = 0;
};
QV_ENREGISTREMENT(TypeZudGroupeUtilisateursAvant_3_0_1, Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion)

struct TypeZudGroupeUtilisateursAvant_3_0_2 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  TypeOctets Droits;
  uint8_t DeconnexionAuto = 0;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentLiveEdu = 0;
};
QV_ENREGISTREMENT(TypeZudGroupeUtilisateursAvant_3_0_2, Ident, Nom, Autorisations, Droits, DeconnexionAuto,
                  DelaiDeconnexion, IdentLiveEdu)

struct TypeZudGroupeUtilisateursAvant_4_0_0 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  TypeOctets Droits;
  uint8_t DeconnexionAuto = 0;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentLiveEdu = 0;
  TypeOctets DroitsKRT;
};
QV_ENREGISTREMENT(TypeZudGroupeUtilisateursAvant_4_0_0, Ident, Nom, Autorisations, Droits, DeconnexionAuto,
                  DelaiDeconnexion, IdentLiveEdu, DroitsKRT)

struct TypeZudGroupeUtilisateursAvant_4_0_2 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  std::array<uint8_t, 2> ConnexionAutorisee{};
  std::array<TypeOctets, 2> Droits;
  uint8_t DeconnexionAuto = 0;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentLiveEdu = 0;
};
QV_ENREGISTREMENT(TypeZudGroupeUtilisateursAvant_4_0_2, Ident, Nom, Autorisations, ConnexionAutorisee, Droits,
                  DeconnexionAuto, DelaiDeconnexion, IdentLiveEdu)

struct TypeZudGroupeUtilisateursAvant_8_0_4 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  std::array<uint8_t, 2> ConnexionAutorisee{};
  std::array<TypeOctets, 2> Droits;
  uint8_t DeconnexionAuto = 0;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentO365 = 0;
  uint8_t OrigineCreation = 0;
};
QV_ENREGISTREMENT(TypeZudGroupeUtilisateursAvant_8_0_4, Ident, Nom, Autorisations, ConnexionAutorisee, Droits,
                  DeconnexionAuto, DelaiDeconnexion, IdentO365, OrigineCreation)

// Below 5.0.1, in a base without fixed administration group, a group read with the
// administration origin becomes a plain group and is written back.
class TActionModificationOrigineCreationGroupeAdministration : public TActionPostLectureArticle {
public:
  explicit TActionModificationOrigineCreationGroupeAdministration(TXiGroupeUtilisateurs& ATable) : FTable(ATable) {}
  TRef<IResultat> Executer(uint32_t ANumeroArticle) override;

private:
  TXiGroupeUtilisateurs& FTable;
};

// What every layout shares: the checked values and the post-read action.
template <class TZud>
class TZudGroupeUtilisateurs_ : public TZudXiBaseUtilisateursTypeAncien<TypeGroupeUtilisateurs, TZud> {
public:
  using TZudXiBaseUtilisateursTypeAncien<TypeGroupeUtilisateurs, TZud>::TZudXiBaseUtilisateursTypeAncien;

protected:
  // Fills what every layout holds, then activates the post-read action.
  void LireCommun(TRef<IResultat>& AErreurs, uint32_t AIdent, const std::string& ANom, uint32_t AAutorisations,
                  uint8_t ADeconnexionAuto, uint32_t ADelai, TypeGroupeUtilisateurs& AArticle);
  void Activer() { this->ActiverActionPostLecture(); }
  // Layouts before 4.0.2: one or two rights arrays spread over the client kinds by the
  // product that wrote the base; the origin follows the authorisation.
  void RepartirDroits(const TypeOctets& ADroits, const TypeOctets* ADroitsKRT, TypeGroupeUtilisateurs& AArticle);
};

class TZudGroupeUtilisateurs : public TZudGroupeUtilisateurs_<TypeZudGroupeUtilisateurs> {
  QV_CLASSE(TZudGroupeUtilisateurs, TZudXiBaseUtilisateurs)
  using TZudGroupeUtilisateurs_::TZudGroupeUtilisateurs_;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudGroupeUtilisateurs& AZud, TypeGroupeUtilisateurs& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeGroupeUtilisateurs& AArticle, TypeZudGroupeUtilisateurs& AZud) override;
};

#define QV_ZUD_GROUPE_ANCIEN(VERSION)                                                                              \
  class TZudGroupeUtilisateursAvant_##VERSION : public TZudGroupeUtilisateurs_<TypeZudGroupeUtilisateursAvant_##VERSION> { \
    QV_CLASSE(TZudGroupeUtilisateursAvant_##VERSION, TZudXiBaseUtilisateurs)                                      \
    using TZudGroupeUtilisateurs_::TZudGroupeUtilisateurs_;                                                        \
    void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudGroupeUtilisateursAvant_##VERSION& AZud,           \
                        TypeGroupeUtilisateurs& AArticle) override;                                                 \
  };
QV_ZUD_GROUPE_ANCIEN(3_0_1)
QV_ZUD_GROUPE_ANCIEN(3_0_2)
QV_ZUD_GROUPE_ANCIEN(4_0_0)
QV_ZUD_GROUPE_ANCIEN(4_0_2)
QV_ZUD_GROUPE_ANCIEN(8_0_4)
#undef QV_ZUD_GROUPE_ANCIEN

class TInstanciateurGroupeUtilisateurs {
public:
  static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise);
};

}  // namespace qv
