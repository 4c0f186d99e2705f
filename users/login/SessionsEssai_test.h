// Test support of the sessions, shared by the tests of the login side and of the server: a
// session manager with its notifiers and an instancier that makes the application's identity
// for the application session and a users-base user (by ident) for the others.
#pragma once

#include <map>
#include <string>

#include "users/login/QuiUTIEssai_test.h"
#include "users/login/BaseXiAvecSession.h"

namespace qv::test {

class TInstanciateurQuiEssai : public TAvecInterfaces<TObjetInterfacable, IInstanciateurQui> {
public:
  TInstanciateurQuiEssai() : TAvecInterfaces(true) {}
  bool Accepte(TypeGenreSession, const TGUID&, IInterface*, uint8_t) override { return true; }
  TQui* CreerQui(TypeGenreSession AGenre, const TGUID&, IInterface*, uint8_t, uint32_t AIdent) override {
    if (AGenre == gsApplicative) return Creer<TQuiApplication>(nullptr);
    const auto It = Noms.find(AIdent);
    return Creer<TQuiUTIEssai>(AIdent, It == Noms.end() ? std::string() : It->second);
  }
  // The display names of the users, by ident.
  std::map<uint32_t, std::string> Noms;
};

struct TSessionsEssai {
  TRef<INotifieurChangementSession> Notifieur{InterfaceDe<INotifieurChangementSession>(Creer<TNotifieurChangementSession>())};
  TRef<INotifieurEventImpactantSession> NotifieurImpact{
      InterfaceDe<INotifieurEventImpactantSession>(Creer<TNotifieurEventImpactantSession>())};
  TRef<IAccesseurLectureEcritureSessionCourante> Courante{CreerGestionSessionCourante()};
  TRef<TInstanciateurQuiEssai> Instanciateur{Creer<TInstanciateurQuiEssai>()};
  TRef<TGestionSessionsUtilisateurs> Gestion;

  explicit TSessionsEssai(TRef<IInformationApplication> AInformation = nullptr, TRef<IGestionDeconnexions> ADeconnexions = nullptr)
      : Gestion(Creer<TGestionSessionsUtilisateurs>(std::move(AInformation), Courante, Notifieur, NotifieurImpact, TypeAbonnesCaches{},
                                                    std::move(ADeconnexions))) {
    Gestion->AjouterInstanciateurQui(TRef<IInstanciateurQui>(Instanciateur.Get()));
  }
  TRef<IGestionSessionsUtilisateurs> Interface() const { return TRef<IGestionSessionsUtilisateurs>(Gestion.Get()); }
  TRef<IAccesseurLectureSessionCourante> Accesseur() const { return Gestion->AccesseurSessionCourante(); }

  // A desktop client's session of the users-base user AIdent on the interlocutor AIdInterlocuteur.
  TRef<ISessionUtilisateur> Ouvrir(const TGUID& AIdSession, const TGUID& AIdInterlocuteur, uint32_t AIdent,
                                   TypeStatutConnexion AStatut = TypeStatutConnexion::AutoriseModif,
                                   TypeGenreApplicationVexor AGenreApplication = GAV_Client) {
    return Gestion->CreerSessionClientExecutable(PVX_QV, AGenreApplication, TypeVersion{{2024, 1, 0, 0}}, "poste", true, TGUID{}, false,
                                                 AIdSession, AIdInterlocuteur, nullptr, TypeStatutConnexion::DemandeModif, AStatut, 0, AIdent,
                                                 PL_VexorJetonSAV, false);
  }
  void Fermer(const TGUID& AIdSession) { Gestion->FermerSessionClient(AIdSession, TGUID{}, nullptr); }
};

}  // namespace qv::test
