// Login tokens: the register of the tokens given to logged-in clients (which interlocutor
// owns each, and who logged in with it), kept in step with the disconnections of their
// interlocutors; and the holder of the one token a program obtained when it logged in
// elsewhere as a client.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/base/Horodatage.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/vocabulary/Administration.h"
#include "comm/transfert/GestionDeconnexions.h"

namespace qv {

struct TypeInfosUtilisateurConnecte {
  TypeStatutConnexion StatutDemande{};
  TypeStatutConnexion Statut{};
  uint8_t Genre = 0;
  uint32_t Ident = 0;
  TypeProtocoleLogin Protocole{};
  TDateTime DateLogin = 0;
};

// One row per token.
struct TypeUtilisateurLogue {
  TGUID IdInterlocuteurLogin;
  TGUID JetonLogin;
  TypeInfosUtilisateurConnecte InfosUtilisateur;
};

struct IGestionJetonsLogin : IInterface {
  QV_INTERFACE("{5CC33B78-2A7C-4E47-884E-E4D3955288C4}");
  virtual bool JetonExiste(const TGUID& AJetonLogin) = 0;
  // With ANouveauJeton a null AJetonLogin receives a fresh token from the system's secret
  // random source; without it an existing row only changes owner.
  virtual void CreerOuMettreAJourJeton(const TGUID& AIdInterlocuteurLogin, TRef<IInterlocuteur> AInterlocuteur,
                                       TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut, uint8_t AGenre, uint32_t AIdent,
                                       TypeProtocoleLogin AProtocole, bool ANouveauJeton, TGUID& AJetonLogin) = 0;
  virtual void PartagerJeton(const TGUID& AIdInterlocuteurActuel, const TGUID& ANouvelIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur,
                             const TGUID& AJetonLogin) = 0;
  virtual void ViderJetons() = 0;
  virtual bool SupprimerJeton(const TGUID& AJetonLogin, TRef<IInterlocuteur> AInterlocuteur) = 0;
  virtual bool GetInfosJeton(const TGUID& AJetonLogin, TypeInfosUtilisateurConnecte& AInfos) = 0;
  virtual bool GetJetonUtilisateur(uint8_t AGenre, uint32_t AIdent, TGUID& AJetonLogin, TypeInfosUtilisateurConnecte& AInfos) = 0;
  virtual std::vector<TGUID> GetJetons() = 0;
  virtual bool RafraichirDateLogin(const TGUID& AJetonLogin) = 0;
};

struct IMemorisationJetonLogin : IInterface {
  QV_INTERFACE("{690DE134-E4B5-423C-9150-6E3A5312E08A}");
  virtual void MemoriserJeton(const TGUID& AJeton) = 0;
  virtual void OublierJeton() = 0;
  virtual TGUID GetJeton() = 0;
};

class TMemorisationJetonLogin : public TAvecInterfaces<TObjetInterfacable, IMemorisationJetonLogin> {
public:
  explicit TMemorisationJetonLogin(int32_t AValeur = 0) : TAvecInterfaces(true), FValeur(AValeur) {}
  void MemoriserJeton(const TGUID& AJeton) override { FJeton = AJeton; }
  void OublierJeton() override { FJeton = TGUID{}; }
  TGUID GetJeton() override { return FJeton; }

private:
  TGUID FJeton;
  [[maybe_unused]] int32_t FValeur;
};

// The in-memory table of the rows, never stored: rows by article number (in article order)
// and the three lookups by interlocutor, by token and by (kind, ident) of the user.
class TXiUtilisateurLogue {
public:
  uint32_t Ajouter(const TypeUtilisateurLogue& AArticle);
  void Supprimer(uint32_t ANumero);
  TypeUtilisateurLogue* Article(uint32_t ANumero);
  // 0 when absent.
  uint32_t NumeroDeJeton(const TGUID& AJeton) const;
  std::vector<uint32_t> NumerosDInterlocuteur(const TGUID& AIdInterlocuteur) const;
  uint32_t PremierNumeroDUtilisateur(uint8_t AGenre, uint32_t AIdent) const;
  void ChangerInterlocuteur(uint32_t ANumero, const TGUID& AIdInterlocuteur);
  const std::map<uint32_t, TypeUtilisateurLogue>& Articles() const { return FArticles; }
  void Vider();

private:
  std::map<uint32_t, TypeUtilisateurLogue> FArticles;
  std::unordered_map<TGUID, uint32_t, HachageGuid> FParJeton;
  std::unordered_multimap<TGUID, uint32_t, HachageGuid> FParInterlocuteur;
  std::multimap<std::pair<uint8_t, uint32_t>, uint32_t> FParUtilisateur;
  uint32_t FDernierNumero = 0;
};

class TGestionJetonsLogin : public TAvecInterfaces<TObjetInterfacable, IGestionJetonsLogin> {
public:
  // AGestionDeconnexions may be nil: tokens are then never watched.
  explicit TGestionJetonsLogin(TRef<IGestionDeconnexions> AGestionDeconnexions);
  ~TGestionJetonsLogin() override;

  bool JetonExiste(const TGUID& AJetonLogin) override { return FTable.NumeroDeJeton(AJetonLogin) != 0; }
  void CreerOuMettreAJourJeton(const TGUID& AIdInterlocuteurLogin, TRef<IInterlocuteur> AInterlocuteur, TypeStatutConnexion AStatutDemande,
                               TypeStatutConnexion AStatut, uint8_t AGenre, uint32_t AIdent, TypeProtocoleLogin AProtocole,
                               bool ANouveauJeton, TGUID& AJetonLogin) override;
  void PartagerJeton(const TGUID& AIdInterlocuteurActuel, const TGUID& ANouvelIdInterlocuteur, TRef<IInterlocuteur> AInterlocuteur,
                     const TGUID& AJetonLogin) override;
  void ViderJetons() override { FTable.Vider(); }
  bool SupprimerJeton(const TGUID& AJetonLogin, TRef<IInterlocuteur> AInterlocuteur) override;
  bool GetInfosJeton(const TGUID& AJetonLogin, TypeInfosUtilisateurConnecte& AInfos) override;
  bool GetJetonUtilisateur(uint8_t AGenre, uint32_t AIdent, TGUID& AJetonLogin, TypeInfosUtilisateurConnecte& AInfos) override;
  std::vector<TGUID> GetJetons() override;
  bool RafraichirDateLogin(const TGUID& AJetonLogin) override;

  // The disconnection of a client interlocutor, or of the server image.
  void SurSuppressionIdentifiantImageClient(const TGUID& AIdInterlocuteur, const TRef<IInterlocuteur>& AInterlocuteur);
  void SurSuppressionIdentifiantImageServeur() { ViderJetons(); }

private:
  void Surveiller(const TGUID& AIdInterlocuteur, const TRef<IInterlocuteur>& AInterlocuteur, const char* AFormat, uint32_t ANumero);
  void SupprimerLigne(uint32_t ANumero, const TRef<IInterlocuteur>& AInterlocuteur);

  TRef<IGestionDeconnexions> FGestionDeconnexions;
  TXiUtilisateurLogue FTable;
  TRef<IAbonneDeconnexions> FAbonneDeconnexions;
};

}  // namespace qv
