// The stored forms of the data servers, secondary servers, users of data servers and
// data-server models, with their layouts before 8.0.3 (ports held as texts), and the reading
// of the server profiles of bases older than 4, each turned into a data server.
//
// The count check of the data servers and of the secondary servers, streamed to the console
// after the base, carries their run-time state: after the marker and the count, one entry
// per article in ascending number, without count:
//   Ident (uint32 LE) | Etat (int32 LE ordinal) | UtilisePar (16 raw bytes)
#pragma once

#include <cstdint>
#include <string>

#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/ZudTableUTI.h"

namespace qv {

// The translator from the ident of an old server profile to the data server made from it.
inline constexpr const char* KTranslateurProfilServeur = "ProfilServeurEnServeurDonnees";

struct TypeZudServeurDonnees {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomSysteme;
  std::string NomPublie;
  std::string FichierBase;
  TypeParametresPublication ParametresPublication;
};
QV_ENREGISTREMENT(TypeZudServeurDonnees, Ident, GUID, NomSysteme, NomPublie, FichierBase, ParametresPublication)

struct TypeZudServeurDonneesAvant_8_0_3 {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomSysteme;
  std::string NomPublie;
  std::string FichierBase;
  TypeParametresPublicationV1 ParametresPublicationV1;
};
QV_ENREGISTREMENT(TypeZudServeurDonneesAvant_8_0_3, Ident, GUID, NomSysteme, NomPublie, FichierBase,
                  ParametresPublicationV1)

struct TypeZudServeurSecondaire {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomPublie;
  uint8_t Genre = 0;
  uint32_t IdentServeurDonnees = 0;
  TypeParametresPublication ParametresPublication;
};
QV_ENREGISTREMENT(TypeZudServeurSecondaire, Ident, GUID, NomPublie, Genre, IdentServeurDonnees, ParametresPublication)

struct TypeZudServeurSecondaireAvant_8_0_3 {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomPublie;
  uint8_t Genre = 0;
  uint32_t IdentServeurDonnees = 0;
  TypeParametresPublicationV1 ParametresPublicationV1;
};
QV_ENREGISTREMENT(TypeZudServeurSecondaireAvant_8_0_3, Ident, GUID, NomPublie, Genre, IdentServeurDonnees,
                  ParametresPublicationV1)

struct TypeZudUtilisateurServeurDonnees {
  uint32_t Ident = 0;
  TGUID Identifiant{};
  std::string Nom;
  uint32_t IdentServeurDonnees = 0;
};
QV_ENREGISTREMENT(TypeZudUtilisateurServeurDonnees, Ident, Identifiant, Nom, IdentServeurDonnees)

struct TypeZudProfilServeurAvant_4_0_0 {
  uint32_t Ident = 0;
  std::string Nom;
  std::string PortTcpEcoute;
  std::string BaseAssociee;
  std::string PosteHote;
  uint32_t AdresseHote = 0;
  bool Iconifier = false;
  bool DemarrerEnService = false;
};
QV_ENREGISTREMENT(TypeZudProfilServeurAvant_4_0_0, Ident, Nom, PortTcpEcoute, BaseAssociee, PosteHote, AdresseHote,
                  Iconifier, DemarrerEnService)

using TypeZudModeleServeurDonnees = TypeModeleServeurDonnees;

class TZudServeurDonnees : public TZudXiBaseUtilisateursType<TypeServeurDonnees, TypeZudServeurDonnees> {
  QV_CLASSE(TZudServeurDonnees, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudServeurDonnees& AZud, TypeServeurDonnees& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeServeurDonnees& AArticle, TypeZudServeurDonnees& AZud) override;
  // The count check, then the run-time state of each article.
  void EcrireControleNombreArticles(IFormatter& AFormateur) override;
  int32_t LireControleNombreArticles(IFormatter& AFormateur) override;
};

class TZudServeurDonneesAvant_8_0_3
    : public TZudXiBaseUtilisateursTypeAncien<TypeServeurDonnees, TypeZudServeurDonneesAvant_8_0_3> {
  QV_CLASSE(TZudServeurDonneesAvant_8_0_3, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursTypeAncien::TZudXiBaseUtilisateursTypeAncien;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudServeurDonneesAvant_8_0_3& AZud,
                      TypeServeurDonnees& AArticle) override;
};

class TZudServeurSecondaire : public TZudXiBaseUtilisateursType<TypeServeurSecondaire, TypeZudServeurSecondaire> {
  QV_CLASSE(TZudServeurSecondaire, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudServeurSecondaire& AZud,
                      TypeServeurSecondaire& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeServeurSecondaire& AArticle,
                      TypeZudServeurSecondaire& AZud) override;
  void EcrireControleNombreArticles(IFormatter& AFormateur) override;
  int32_t LireControleNombreArticles(IFormatter& AFormateur) override;
};

class TZudServeurSecondaireAvant_8_0_3
    : public TZudXiBaseUtilisateursTypeAncien<TypeServeurSecondaire, TypeZudServeurSecondaireAvant_8_0_3> {
  QV_CLASSE(TZudServeurSecondaireAvant_8_0_3, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursTypeAncien::TZudXiBaseUtilisateursTypeAncien;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudServeurSecondaireAvant_8_0_3& AZud,
                      TypeServeurSecondaire& AArticle) override;
};

class TZudUtilisateurServeurDonnees
    : public TZudXiBaseUtilisateursType<TypeUtilisateurServeurDonnees, TypeZudUtilisateurServeurDonnees> {
  QV_CLASSE(TZudUtilisateurServeurDonnees, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudUtilisateurServeurDonnees& AZud,
                      TypeUtilisateurServeurDonnees& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const TypeUtilisateurServeurDonnees& AArticle,
                      TypeZudUtilisateurServeurDonnees& AZud) override;
};

// Registered without a table: each profile read becomes a data server of the users base,
// and the translator learns which.
class TZudProfilServeurAvant_4_0_0
    : public TZudXiBaseUtilisateursTypeAncien<TypeServeurDonnees, TypeZudProfilServeurAvant_4_0_0> {
  QV_CLASSE(TZudProfilServeurAvant_4_0_0, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursTypeAncien::TZudXiBaseUtilisateursTypeAncien;
  void ZudVersArticle(TRef<IResultat>& AErreurs, const TypeZudProfilServeurAvant_4_0_0& AZud,
                      TypeServeurDonnees& AArticle) override;
  void LireArticleStocke(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                         TConteneurParametre& AStocke) override;
  // A fresh GUID is drawn at most this many times for one profile.
  static constexpr int32_t KTiragesGUIDMax = 16;

private:
  // The ident of the data server made from (or standing for) the profile; 0 for none.
  uint32_t ServeurDonneesDuProfil(const TypeZudProfilServeurAvant_4_0_0& AProfil);
};

class TZudModeleServeurDonnees : public TZudXiBaseUtilisateursType<TypeModeleServeurDonnees, TypeZudModeleServeurDonnees> {
  QV_CLASSE(TZudModeleServeurDonnees, TZudXiBaseUtilisateurs)
  using TZudXiBaseUtilisateursType::TZudXiBaseUtilisateursType;
  void ZudVersArticle(TRef<IResultat>&, const TypeZudModeleServeurDonnees& AZud, TypeModeleServeurDonnees& AArticle) override {
    AArticle.Ident = AZud.Ident;
    AArticle.NomModeleServeurDonnees = AZud.NomModeleServeurDonnees;
  }
  void ArticleVersZud(TRef<IResultat>&, const TypeModeleServeurDonnees& AArticle, TypeZudModeleServeurDonnees& AZud) override {
    AZud = AArticle;
  }
};

// The count checks the users base streams to the console after the base: the data servers'
// then the secondary servers', each with its run-time section.
void EcrireControlesServeurs(TZudXiBaseUtilisateurs& AServeursDonnees, TZudXiBaseUtilisateurs& AServeursSecondaires,
                             IFormatter& AFormateur);
void LireControlesServeurs(TZudXiBaseUtilisateurs& AServeursDonnees, TZudXiBaseUtilisateurs& AServeursSecondaires,
                           IFormatter& AFormateur);

QV_INSTANCIATEUR_UTI(ServeurDonnees)
QV_INSTANCIATEUR_UTI(ServeurSecondaire)
QV_INSTANCIATEUR_UTI(UtilisateurServeurDonnees)
// Only for bases older than 4; also adds the translator of profiles to the converters.
QV_INSTANCIATEUR_UTI(ProfilServeur)
QV_INSTANCIATEUR_UTI(ModeleServeurDonnees)

}  // namespace qv
