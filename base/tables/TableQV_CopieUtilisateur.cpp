#include "base/tables/TableQV_CopieUtilisateur.h"

#include "base/tables/CopiesLiees.h"
#include "core/base/Chaines.h"
#include "core/base/Formater.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/base/TableUTI_Utilisateur.h"
#include "users/login/QuiUTI.h"

QV_TABLE_QV_INSTANCE(qv::TypeCopieUtilisateur)

namespace qv {

using T = TypeCopieUtilisateur;

TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base() {
  DeclarerIndex({IndexNonUnique<T>({"Nom", "Prenom"}), IndexNonUnique<T>({"NoOriginal"}),
                 IndexNonUnique<T>({"IdentOriginal"}), IndexNonUnique<T>({"NoCopieGroupe"})});
}

TXiCopieUtilisateur::TXiCopieUtilisateur(TRef<IAccesseurLectureSessionCourante> AProprietaireSession)
    : FProprietaireSession(std::move(AProprietaireSession)) {}

void TXiCopieUtilisateur::InitialiserArticle(T& ARecord) const {
  TXiCopieUtilisateur_Base::InitialiserArticle(ARecord);
  ARecord.EspacePWeb = AccesEspaceZud;
}

TXiUtilisateur& TXiCopieUtilisateur::TableUtilisateurs() const {
  TRef<IGestionBaseUtilisateurs> LGestion;
  auto* LExtensions = dynamic_cast<TDictionnaireExtensions*>(ObjetAssocie());
  if (LExtensions) LExtensions->TryGet(LGestion);
  TBaseXi* LBase = LGestion ? LGestion->GetBase() : nullptr;
  TXiUtilisateur* LUtilisateurs = LBase ? LBase->Table<TXiUtilisateur>() : nullptr;
  if (!LUtilisateurs) throw Exception("Base utilisateurs non assignée");
  return *LUtilisateurs;
}

uint32_t TXiCopieUtilisateur::ChercherParNoOriginal(uint32_t ANoOriginal) const {
  return ANoOriginal == 0 ? 0 : NumeroPar(2, 0, &T::NoOriginal, ANoOriginal);
}

uint32_t TXiCopieUtilisateur::NumeroParIdentOriginal(uint32_t AIdentOriginal) const {
  return AIdentOriginal == 0 ? 0 : NumeroPar(3, 0, &T::IdentOriginal, AIdentOriginal);
}

std::vector<uint32_t> TXiCopieUtilisateur::ListeParNomPrenom(const std::string& ANom, const std::string& APrenom) const {
  return ListePar(1, 0, &T::Nom, ANom, &T::Prenom, APrenom);
}

uint32_t TXiCopieUtilisateur::NumeroParNomPrenom(const std::string& ANom, const std::string& APrenom) const {
  if (ANom.empty()) return 0;
  return CopiePreferee(*this, ListeParNomPrenom(ANom, APrenom));
}

std::vector<uint32_t> TXiCopieUtilisateur::ListeParCopieGroupe(uint32_t ANoCopieGroupe) const {
  return ListePar(4, 0, &T::NoCopieGroupe, ANoCopieGroupe);
}

uint32_t TXiCopieUtilisateur::CopieUtilisateurConnecte() const {
  if (!FProprietaireSession) return 0;
  TRef<ISessionUtilisateur> LSession = FProprietaireSession->SessionCourante();
  TQui* LQui = QuiDeSession(LSession.Get());
  uint32_t LNumero = 0;
  // Any identity other than a users-base user acts as the users table's current user.
  if (EstQuiApplication(LQui) || !EstQuiUTI(LQui, LNumero)) LNumero = TableUtilisateurs().UtilisateurCourant();
  return ChercherParNoOriginal(LNumero);
}

std::string TXiCopieUtilisateur::NomAffiche(uint32_t ANumero) const {
  const T* LCopie = ArticleDeNumero(ANumero, mlNil);
  if (!LCopie || LCopie->Nom.empty()) return {};
  TypeUtilisateur LOriginal;
  const std::string LCivilite =
      TableUtilisateurs().LireArticle(LCopie->NoOriginal, LOriginal) ? LOriginal.Civilite : std::string();
  return Rogner(LCivilite + Formater(" %s %s", {LCopie->Nom, LCopie->Prenom}));
}

}  // namespace qv
